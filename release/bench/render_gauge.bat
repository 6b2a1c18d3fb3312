@echo off
rem Draws the gear gauge twice: down and locked, and in transit.
rem Variables: 364 power, 331 gear lever, 332 to 334 gear positions.
cd /d "%~dp0"
if not exist pictures mkdir pictures
bench.exe render ..\Panel\torv_gear.gau --set 364=1 --set 331=1 --set 332=20000 --set 333=20000 --set 334=20000 -o pictures\gear_down.png
if errorlevel 1 goto end
bench.exe render ..\Panel\torv_gear.gau --set 364=1 --set 331=1 --set 332=8000 --set 333=12000 --set 334=20000 -o pictures\gear_transit.png
:end
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
