#include "production/orders/desossa_campos.h"

#include <QString>
#include <QStringList>

#include "foundation/geral/campos_usuario.h"
#include "foundation/ini/perfil.h"

namespace {
struct CampoDesossa {
  const char* tabela;
  const char* campo;
  const char* legenda;
  int tipo;             // index in TiposCampoUsuario
  const char* tamanho;
};
// Text of 15, whole numbers.
constexpr int kTipoTexto = 0, kTipoInteiro = 4;
const CampoDesossa kCamposDesossa[] = {
    {"ReqMat", "Ope", "Operação", kTipoTexto, "15"},
    {"ReqMat", "CodPedEnt", "Compra", kTipoInteiro, ""},
    {"IteReqMa", "CodMerMas", "Peça", kTipoInteiro, ""},
};

bool CamposDesossaDeclarados() {
  return TPerfil(QStringLiteral("\\ini\\tabger.ini")).ValueExists(QStringLiteral("IteReqMa.campos"), QStringLiteral("CodMerMas"));
}
}  // namespace

bool DeclararCamposDesossa() {
  if (CamposDesossaDeclarados()) return false;
  for (const CampoDesossa& c : kCamposDesossa) {
    DeclaracaoCampoUsuario d;
    d.tabela = QString::fromUtf8(c.tabela);
    d.campo = QString::fromUtf8(c.campo);
    d.legenda = QString::fromUtf8(c.legenda);
    d.tipo = c.tipo;
    d.tamanho = QString::fromUtf8(c.tamanho);
    QString tabela;
    DeclararCampoPrograma(d, tabela);
  }
  ConferirTabelasAlteradas({QStringLiteral("reqmat"), QStringLiteral("itereqma")});
  return true;
}
