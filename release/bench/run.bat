@echo off
rem Runs the script gear_session.txt and prints every call between the
rem bench and the gauge.
cd /d "%~dp0"
bench.exe run gear_session.txt
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
