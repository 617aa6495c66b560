#include "foundation/geral/transacao.h"

#include "foundation/db/conexao.h"
#include "foundation/erros.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao_aberta.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
TConexao& ConexaoAtual() {
  if (!Conexao)
    throw EDatabaseError(EDatabaseError::Tipo::EstadoInvalido,
                         QStringLiteral("Não há conexão com o banco de dados"));
  return *Conexao;
}

// A transaction found open was forgotten by some operation: its commit is
// recorded, so that such leaks can be traced to a user and a moment.
void RegistrarCommitPendente() {
  GravarValorIni(QStringLiteral("\\ini\\logvendas.ini"), QStringLiteral("InTransactionStart"),
                 Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy_hh:mm:ss")),
                 QStringLiteral("Database commit  - Usu: ") + Pg.gUsuario);
}
}  // namespace

void IniciarTransacao() {
  TConexao& c = ConexaoAtual();
  while (c.InTransaction()) {
    RegistrarCommitPendente();
    c.Commit();
  }
  c.StartTransaction();
}

TransacaoGuarda::TransacaoGuarda() : conexao_(&ConexaoAtual()) { IniciarTransacao(); }

TransacaoGuarda::~TransacaoGuarda() {
  if (confirmada_ || !conexao_) return;
  try {
    conexao_->Rollback();
  } catch (...) {
    // A destructor must not raise; a connection that cannot roll back has
    // lost the transaction anyway.
  }
  MostrarAvisosAdiados();
}

void TransacaoGuarda::Confirmar() {
  if (!conexao_)
    throw EDatabaseError(EDatabaseError::Tipo::ConexaoPerdida,
                         QStringLiteral("A conexão com o banco de dados foi fechada"));
  try {
    conexao_->Commit();   // a refused commit ends the transaction too: nothing left to roll back
  } catch (...) {
    // Not confirmed: the destructor's rollback finds nothing left and
    // shows nothing twice.
    MostrarAvisosAdiados();
    throw;
  }
  confirmada_ = true;
  MostrarAvisosAdiados();
}

namespace {
// Nested points get names of their own, so an inner rollback never reaches
// past its own point.
int profundidadePontoSalvamento = 0;
}  // namespace

PontoSalvamento::PontoSalvamento() {
  TConexao& c = ConexaoAtual();
  if (!c.InTransaction()) return;
  nome_ = QStringLiteral("ponto_salvamento_%1").arg(++profundidadePontoSalvamento);
  try {
    c.ExecSQL(QStringLiteral("savepoint ") + nome_);
  } catch (...) {
    --profundidadePontoSalvamento;
    throw;
  }
  conexao_ = &c;
}

PontoSalvamento::~PontoSalvamento() {
  if (!nome_.isEmpty()) --profundidadePontoSalvamento;
  if (confirmado_ || !conexao_) return;
  try {
    conexao_->ExecSQL(QStringLiteral("rollback to savepoint ") + nome_);
    conexao_->ExecSQL(QStringLiteral("release savepoint ") + nome_);
  } catch (...) {
    // A destructor must not raise; the caller's transaction then fails at
    // its next statement and is rolled back whole.
  }
}

void PontoSalvamento::Confirmar() {
  if (conexao_ && !confirmado_) conexao_->ExecSQL(QStringLiteral("release savepoint ") + nome_);
  confirmado_ = true;
}

TransacaoProcedimento::TransacaoProcedimento() {
  if (ConexaoAtual().InTransaction())
    ponto_ = std::make_unique<PontoSalvamento>();
  else
    propria_ = std::make_unique<TransacaoGuarda>();
}

TransacaoProcedimento::~TransacaoProcedimento() = default;

void TransacaoProcedimento::Confirmar() {
  if (propria_)
    propria_->Confirmar();
  else
    ponto_->Confirmar();
}

bool TransacaoAbertaNaConexao() { return Conexao && Conexao->InTransaction(); }
