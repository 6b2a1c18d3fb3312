@echo off
rem Flies the shipped panel headless through its systems model: the gear
rem cycle of gear_cycle.txt, with pictures in pictures\.
cd /d "%~dp0"
if not exist pictures mkdir pictures
bench.exe panel-run gear_cycle.txt
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
