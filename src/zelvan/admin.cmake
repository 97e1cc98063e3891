# Login and change of user, the users window with its editor, and the general settings.
add_library(zelvan_admin STATIC
  frm_add_edit_user.cpp
  frm_obsh.cpp
  frm_pass.cpp
  frm_users.cpp
)
zel_module_headers(zelvan_admin)
target_link_libraries(zelvan_admin PUBLIC zelvan_dm ui core)
