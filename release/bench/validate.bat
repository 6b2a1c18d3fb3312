@echo off
rem Checks every gauge module in the Panel folder as the host would load it.
cd /d "%~dp0"
bench.exe validate ..\Panel\*.gau
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
