@echo off
rem Draws the whole panel window of Panel\panel.cfg by day and by night,
rem with power on, the gear down and locked, flaps at 25 and a few lamps lit.
cd /d "%~dp0"
if not exist pictures mkdir pictures
set state=--set 364=1 --set 331=1 --set 332=20000 --set 333=20000 --set 334=20000 --set 907=25 --set 562=1 --set 711=2 --set 13=1 --set 114=1
bench.exe panel ..\Panel\panel.cfg %state% -o pictures\panel_day.png
if errorlevel 1 goto end
bench.exe panel ..\Panel\panel.cfg %state% --night -o pictures\panel_night.png
:end
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
