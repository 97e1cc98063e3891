# Strict warnings on every target of the project: included at the top level, so a new target
# has them without asking. Third-party code reaches us only as system headers, which stay
# quiet.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)
