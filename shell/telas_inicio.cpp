#include "shell/telas_inicio.h"

#include "foundation/mensagem.h"
#include "foundation/ui/registro.h"
#include "shell/abrir.h"
#include "shell/empresa.h"
#include "shell/getsen.h"
#include <QDir>

namespace {
bool LoginPadrao() {
  const QString classe = QStringLiteral("TfGetSen");
  if (!FormularioRegistrado(classe)) {
    ExibirMensagem(QStringLiteral("Não foi possível entrar no sistema"),
                   QStringLiteral("A tela de senha não está disponível nesta versão do programa."), 1, 1);
    return false;
  }
  return SolicitarLogin();
}

bool EscolherEmpresaPadrao() { return DefinirEmpresa(true) != ResultadoEmpresa::Recusada; }

bool EscolherBancoPadrao() { return EscolherBanco(QDir::currentPath()); }

TelasInicio& Atuais() {
  static TelasInicio t{LoginPadrao, EscolherEmpresaPadrao, EscolherBancoPadrao};
  return t;
}
}  // namespace

const TelasInicio& TelasInicioAtuais() { return Atuais(); }

TelasInicio InstalarTelasInicio(TelasInicio t) {
  TelasInicio anterior = Atuais();
  if (!t.Login) t.Login = LoginPadrao;
  if (!t.EscolherEmpresa) t.EscolherEmpresa = EscolherEmpresaPadrao;
  if (!t.EscolherBanco) t.EscolherBanco = EscolherBancoPadrao;
  Atuais() = std::move(t);
  return anterior;
}
