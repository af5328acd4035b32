#include "module/CTarquil.h"

#include "engine/DMgEngin.h"
#include "module/CTarquil.Parametros.h"
#include "module/DLLUFORM.h"
#include "module/UTarquil.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "shared/UINFOP50.h"

#include <cstdlib>

using namespace tarquil;

namespace {

constexpr char16_t ServerGUIDNet[] = u"{BE94E264-1187-4D70-898B-9487881999E8}";
constexpr char16_t ServerNameNet[] = u"VTarquilBD.VTarquil";
constexpr char16_t PublicKeyToken[] = u"5d1c7e90a4b36f28";

/// `readelf -p .version_info CTarquil.ovtr` shows it.
[[gnu::used, gnu::section(".version_info")]] constexpr char VersionInfo[] =
    "FileDescription=Generación de Magnético Incripción de Cuentas\0"
    "FileVersion=20.0.1.2\0"
    "ProductVersion=20.0.0.0\0"
    "Comments=CTarquil\0"
    "CompanyName=Brimvale\0"
    "ProductName=Vormel Nómina";

QString Texto(const char16_t* pTexto)
{
    return QStringView(pTexto).toString();
}

char16_t* Copia(std::u16string_view pTexto)
{
    auto* copia = static_cast<char16_t*>(std::calloc(pTexto.size() + 1, sizeof(char16_t)));
    if (copia)
        pTexto.copy(copia, pTexto.size());
    return copia;
}

const char16_t* Entregar(const char16_t* pConstante, const char16_t** pDestino)
{
    if (pDestino)
        *pDestino = pConstante;
    return pConstante;
}

/// In this order: the form binds the data module's components to its connection, and the engine uses both.
void CrearFormas()
{
    DtmQuorbel = new TDtmQuorbel(qApp);
    FrmTarquil = new TFrmTarquil(*DtmQuorbel);
    DtmMgEngine = new TDtmMgEngine(*DtmQuorbel, qApp);
    FrmInfoP50 = new TFrmInfoP50;
    Captura = new TCaptura;
}

} // namespace

std::uint32_t VOpLoadDll(const void*, const char16_t* pProtocolo, const char16_t* pAlias, const char16_t* pServidor,
                         const char16_t* pUsuario, const char16_t* pClave, const char16_t* pEmpresa,
                         const char16_t* pParametros, const char16_t* pVersionYFecha)
{
    VOpUnLoadDll();
    gStParSrv = Texto(pServidor);
    gStParUsu = Texto(pUsuario);
    gStParPas = Texto(pClave);
    gStParEmp = Texto(pEmpresa);
    gStParHpv = Texto(pParametros);
    gStAliasCnx = Texto(pAlias);
    if (!trim(gStParHpv).isEmpty())
        ProcesarParametrosHpv(gStParHpv);
    gStProtocolo = Texto(pProtocolo);

    gStServerGUID = TFrmTarquil::ServerGUID;
    gStServerName = TFrmTarquil::ServerName;
    gStServerGUIDNet = Texto(ServerGUIDNet);
    gStServerNameNet = Texto(ServerNameNet);
    gStPublicKeyToken = Texto(PublicKeyToken);
    gStVersionCliente = Texto(pVersionYFecha).section(u';', 0, 0);
    gStFechaCliente = Texto(pVersionYFecha).section(u';', 1);

    CrearFormas();
    return Application::handleOf(*FrmTarquil);
}

std::uint32_t VOpLoadDllW(const char16_t* pIgnorado, const char16_t* pProtocolo, const char16_t* pAlias,
                          const char16_t* pServidor, const char16_t* pUsuario, const char16_t* pClave,
                          const char16_t* pEmpresa, const char16_t* pParametros, const char16_t* pVersionYFecha)
{
    return VOpLoadDll(pIgnorado, pProtocolo, pAlias, pServidor, pUsuario, pClave, pEmpresa, pParametros,
                      pVersionYFecha);
}

void VOpUnLoadDll()
{
    if (FrmTarquil && !FrmTarquil->close())
        throw Error("El módulo no se puede descargar hasta que termine el proceso en curso");
    delete FrmTarquil;
    delete Captura;
    delete FrmInfoP50;
    delete DtmMgEngine;
    delete DtmQuorbel;
}

void CambiarTamano(std::int32_t pAncho, std::int32_t pAlto)
{
    if (FrmTarquil)
        FrmTarquil->CambiarTamano(pAncho, pAlto);
}

void CambiarTamanoW(const char16_t* pAncho, const char16_t* pAlto)
{
    if (!FrmTarquil)
        return;
    const int ancho = Variant(Texto(pAncho)).toInt();
    CambiarTamano(ancho, Variant(Texto(pAlto)).toInt());
}

void CambiarAltura(std::int32_t pAlto)
{
    if (FrmTarquil)
        FrmTarquil->CambiarAltura(pAlto);
}

char16_t* getServerGuidNet()
{
    return Copia(ServerGUIDNet);
}

char16_t* getServerNameNet()
{
    return Copia(ServerNameNet);
}

char16_t* getServerPublicT()
{
    return Copia(PublicKeyToken);
}

const char16_t* getServerGuidNetW(const char16_t** pTexto)
{
    return Entregar(ServerGUIDNet, pTexto);
}

const char16_t* getServerNameNetW(const char16_t** pTexto)
{
    return Entregar(ServerNameNet, pTexto);
}

const char16_t* getServerPublicTW(const char16_t** pTexto)
{
    return Entregar(PublicKeyToken, pTexto);
}
