@echo off
rem Clicks the gear lever (at 107,182 of the gear gauge) and shows the key
rem event the gauge sends; then holds an engine start button, which repeats.
cd /d "%~dp0"
bench.exe click ..\Panel\torv_gear.gau 107 182
if errorlevel 1 goto end
bench.exe click ..\Panel\torv_start_gen.gau 19 30 --hold 3
:end
set status=%errorlevel%
if not defined BENCH_NO_PAUSE pause
exit /b %status%
