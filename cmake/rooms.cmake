# The rooms of the code, lowest first, each with the rooms it may use directly. A room may
# include headers of these rooms and of everything below them, never of a room above.
# src/CMakeLists.txt builds one library per core room from this list, and the
# include_layers test checks the real includes against it.
set(TARNWICK_CORE_ROOMS base db genetic_model session genetics calendar report evaluation sim
    classroom project farm_options flock_views breeding_views class_table)

set(TARNWICK_ROOM_base_USES "")
set(TARNWICK_ROOM_db_USES base)
set(TARNWICK_ROOM_genetic_model_USES db)
set(TARNWICK_ROOM_session_USES genetic_model)
set(TARNWICK_ROOM_genetics_USES session)
set(TARNWICK_ROOM_calendar_USES session)
set(TARNWICK_ROOM_report_USES calendar genetics)
# The genetic evaluation reads the project beside the report; the period run never calls it.
set(TARNWICK_ROOM_evaluation_USES calendar genetics)
set(TARNWICK_ROOM_sim_USES report)
# The classroom: the teacher's lock on the true values and the scenario a class starts from.
set(TARNWICK_ROOM_classroom_USES db)
# The operations behind the windows, one room a subject, none using another:
# the project's life (start-up, new, open, save, backups),
set(TARNWICK_ROOM_project_USES genetics classroom)
# the farm options dialog's logic,
set(TARNWICK_ROOM_farm_options_USES session classroom)
# the flock views (matings, sell and buy, the ewe and ram grids, the side bar, CSV export),
set(TARNWICK_ROOM_flock_views_USES sim evaluation classroom)
# and the breeding pictures (breeding values table, trend charts, flock history, index weights).
set(TARNWICK_ROOM_breeding_views_USES report evaluation classroom)
# The class table opens each student's project as the project room does and reads the
# breeding pictures' figures from it: a room above both.
set(TARNWICK_ROOM_class_table_USES project breeding_views)
# The two front ends sit on top of the core.
set(TARNWICK_ROOM_cli_USES project farm_options flock_views breeding_views classroom class_table)
set(TARNWICK_ROOM_ui_USES project farm_options flock_views breeding_views classroom class_table)

# Sets out_var to every room that room may include: itself and all it uses, directly or not.
function(tarnwick_rooms_below room out_var)
  set(reach ${room})
  set(queue ${TARNWICK_ROOM_${room}_USES})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND queue ${TARNWICK_ROOM_${next}_USES})
    endif()
  endwhile()
  set(${out_var} ${reach} PARENT_SCOPE)
endfunction()
