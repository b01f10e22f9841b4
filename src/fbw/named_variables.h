/*
 * Adds the server's named variables to the host and removes them.
 */
#pragma once

namespace k40::fbw {

void RegisterServerVariables();
// Some registered names stay behind, and some that others created go too.
void RemoveServerVariables();

}  // namespace k40::fbw
