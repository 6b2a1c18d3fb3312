@echo off
rem Shows what the host sees of the gear gauge: its chain, the variables it
rem reads and its click areas with their key events.
cd /d "%~dp0"
bench.exe info ..\Panel\torv_gear.gau
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
