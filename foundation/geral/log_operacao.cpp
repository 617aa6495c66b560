// The operation log `log`: who did what to which record, when, where and,
// for the operations listed in `ConLog`, why.
#include <QHash>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
// Rows older than this are purged at every write.
constexpr int DiasGuardados = 700;

// Reasons asked ahead of a transaction, by kind of record and the
// operation's first 10 characters, each waiting for its log row.
QHash<QString, QString>& MotivosAntecipados() {
  static QHash<QString, QString> motivos;
  return motivos;
}

QString ChaveMotivo(const QString& TipMov, const QString& Ope) { return TipMov + QChar(7) + Ope.left(10); }

// The reason the user must type when `ConLog` lists the pair (kind of record,
// operation); the operation is looked up by its first 10 characters, as
// `ConLog` stores it.  There is no way out without a reason.
QString PedirMotivo(const QString& TipMov, const QString& Ope) {
  const QString curta = Ope.left(10);
  bool exigido = false;
  {
    std::unique_ptr<Tabela> conLog(AbrirTabela(QStringLiteral("ConLog")));
    exigido = conLog->Locate(QStringLiteral("TipMov;Ope"), QVariantList{TipMov, curta});
  }
  if (!exigido) return {};
  QString motivo;
  int codigo = 0;
  do {
    PerguntarValor({}, QStringLiteral("Digite o Motivo da Operação: ") + curta + QStringLiteral("."), {}, 0, codigo,
                   motivo);
  } while (codigo != 1 || motivo.isEmpty());
  return motivo;
}

// Every column of the record being deleted, so the log keeps what was lost:
// "  name = value" for each; empty when the record is not found.
QString ColunasDoRegistro(const QString& tabela, const QString& codigo) {
  std::unique_ptr<Tabela> t(AbrirTabela(tabela));
  if (t->FieldCount() == 0 || !t->Locate(t->Fields().front()->FieldName(), codigo)) return {};
  QString texto;
  for (const auto& campo : t->Fields())
    texto += QStringLiteral("  ") + campo->FieldName() + QStringLiteral(" = ") + campo->AsString();
  return texto;
}

// Deletes, in key order, the rows older than DiasGuardados up to the first
// row that is not: one statement, so workstations purging at the same time
// do not trip over each other's row locks.  A row without a date counts as
// old.
void ExpurgarLog() {
  const QDate limite = Relogio::Hoje().addDays(-DiasGuardados);
  Conexao->ExecSQL(QStringLiteral("delete from log where cod < (select min(cod) from log where dat >= $1)"),
                   QVariantList{limite});
}
}  // namespace

// Runs inside the caller's transaction when there is one: the row of an
// operation that is rolled back goes with it.
// A guard made inside another one of the same pair (an operation that is
// also a step of a larger one) uses the outer guard's reason.
MotivoLogAntecipado::MotivoLogAntecipado(const QString& TipMov, const QString& Ope) {
  const QString chave = ChaveMotivo(TipMov, Ope);
  if (MotivosAntecipados().contains(chave)) return;
  MotivosAntecipados().insert(chave, PedirMotivo(TipMov, Ope));
  chave_ = chave;
}

MotivoLogAntecipado::~MotivoLogAntecipado() {
  if (!chave_.isEmpty()) MotivosAntecipados().remove(chave_);
}

void RegistrarLogOperacao(const QString& TipMov, const QString& CodMov, const QString& Ope, const QString& CamAlt,
                          const QString& ConAnt, const QString& Obs) {
  const QString chave = ChaveMotivo(TipMov, Ope);
  const QString motivo = MotivosAntecipados().contains(chave) ? MotivosAntecipados().value(chave) : PedirMotivo(TipMov, Ope);
  QString obs = Obs;
  if (Ope == QLatin1String("Exclusao")) {
    const QString colunas = ColunasDoRegistro(TipMov, CodMov);
    if (!colunas.isEmpty()) obs += QStringLiteral(" ") + colunas;
  }

  std::unique_ptr<Tabela> log(AbrirTabela(QStringLiteral("log")));
  log->Append();
  const QDateTime agora = Relogio::Agora();
  log->FieldByName(QStringLiteral("Dat"))->SetAsDate(agora.date());
  log->FieldByName(QStringLiteral("Hor"))->SetValue(agora.time());
  log->FieldByName(QStringLiteral("Com"))->SetAsString(RetornaNomeComputador());
  log->FieldByName(QStringLiteral("Usu"))->SetAsString(Pg.gCodUsuario + QStringLiteral("-") + Pg.gUsuario);
  log->FieldByName(QStringLiteral("TipMov"))->SetAsString(TipMov);
  log->FieldByName(QStringLiteral("CodMov"))->SetAsString(CodMov);
  log->FieldByName(QStringLiteral("Ope"))->SetAsString(Ope);
  log->FieldByName(QStringLiteral("CamAlt"))->SetAsString(CamAlt);
  log->FieldByName(QStringLiteral("ConAnt"))->SetAsString(ConAnt);
  log->FieldByName(QStringLiteral("Obs"))->SetAsString(obs);
  log->FieldByName(QStringLiteral("Mot"))->SetAsString(motivo);
  log->Post();
  log.reset();

  ExpurgarLog();
}
