#pragma once

#include <cstdint>

// What CTarquil.ovtr exports to the suite's shell. All of it is called on the shell's user-interface thread, and a
// failure reaches the shell as a tarquil::Error. Texts are zero-terminated UTF-16; a null pointer is an empty text.
extern "C" {

/// Creates the module's objects for this sign-on and returns the handle of its main window, which is not shown. A
/// module that is already loaded is unloaded first. The version and the date are joined by ";".
std::uint32_t VOpLoadDll(const void* pIgnorado, const char16_t* pProtocolo, const char16_t* pAlias,
                         const char16_t* pServidor, const char16_t* pUsuario, const char16_t* pClave,
                         const char16_t* pEmpresa, const char16_t* pParametros, const char16_t* pVersionYFecha);
std::uint32_t VOpLoadDllW(const char16_t* pIgnorado, const char16_t* pProtocolo, const char16_t* pAlias,
                          const char16_t* pServidor, const char16_t* pUsuario, const char16_t* pClave,
                          const char16_t* pEmpresa, const char16_t* pParametros, const char16_t* pVersionYFecha);
/// During a run it stops the run and fails, since nothing can be freed until the run has returned.
void VOpUnLoadDll();

/// With nothing loaded, these do nothing.
void CambiarTamano(std::int32_t pAncho, std::int32_t pAlto);
void CambiarTamanoW(const char16_t* pAncho, const char16_t* pAlto);
void CambiarAltura(std::int32_t pAlto);

/// The identity of the module's .NET application server, as a copy that the caller releases with free().
char16_t* getServerGuidNet();
char16_t* getServerNameNet();
char16_t* getServerPublicT();
/// The same, as the module's own constant, both stored in `pTexto` and returned.
const char16_t* getServerGuidNetW(const char16_t** pTexto);
const char16_t* getServerNameNetW(const char16_t** pTexto);
const char16_t* getServerPublicTW(const char16_t** pTexto);
}
