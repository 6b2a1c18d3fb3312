@echo off
rem Opens the live panel: every gauge of Panel\panel.cfg in a window, driven
rem by the systems model in systems.cfg. Point at a switch for its name,
rem click it to throw it. Keys: N night, A click areas, S screenshot (to
rem pictures\), R reload the modules, P pause, Esc close.
cd /d "%~dp0"
if not exist pictures mkdir pictures
bench.exe live ..\Panel\panel.cfg --systems systems.cfg --shots pictures
