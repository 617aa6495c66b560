#include "testsupport/banco_cadastro_teste.h"

#include <QCoreApplication>
#include <QEvent>

#include "foundation/db/conexao.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/pasta_teste.h"

BancoCadastroTeste::BancoCadastroTeste() = default;
BancoCadastroTeste::~BancoCadastroTeste() = default;

void BancoCadastroTeste::SetUp() {
  BancoTeste::SetUp();
  if (HasFatalFailure()) return;
  pasta = std::make_unique<PastaTeste>();
  CriarTabelaCadTeste(*conexao);
  GravarDicionarioCadTeste();
  pgAnterior_ = std::make_unique<tPg>(Pg);
  Pg = tPg{};
  Pg.gCodUsuario = QStringLiteral("1");
  ControlarAcesso = false;
}

void BancoCadastroTeste::TearDown() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  LiberarConsultasPermissao();
  ControlarAcesso = false;
  if (pgAnterior_) Pg = *pgAnterior_;
  pasta.reset();
  BancoTeste::TearDown();
}
