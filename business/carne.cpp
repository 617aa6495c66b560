// The payment booklet: one band per instalment of each receivable, through
// the report engine and its layout \ini\CarRec.ini.
#include <QStringList>
#include <memory>

#include "business/relatorio_assistente.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/formatos.h"
#include "reports/engine/rsof1.h"

namespace {

std::unique_ptr<Tabela> AbrirTabelaCarne(const QString& nome, const QString& indice) {
  auto t = std::make_unique<Tabela>();
  t->SetTableName(nome);
  t->SetIndexFieldNames(indice);
  t->Open();
  return t;
}

QString TotalCarne(Tabela& parcelas) {
  Decimal total;
  for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
    total = total + parcelas.FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  bool ok = false;
  return FormatarNumeroFormato(QStringLiteral("%10n"), total.ParaDouble(), ok);
}

}  // namespace

void ImprimirCarne(const QString& codigos, const QString& arquivo) {
  auto motor = std::make_unique<tRelSof1>();
  RelSof1 = motor.get();
  motor->Arquivo = arquivo;
  motor->Carregar();
  try {
    ImprimirCarneParcelas(codigos);
    motor->ShowModal();
  } catch (...) {
    RelSof1 = nullptr;
    throw;
  }
  RelSof1 = nullptr;
}

void ImprimirCarneParcelas(const QString& codigos) {
  tRelSof1& r = *RelSof1;
  r.pro = [](const QString& c) { ImprimirCarneParcelas(c); };
  r.param1 = codigos;
  auto cidade = AbrirTabelaCarne(QStringLiteral("cidade"), QStringLiteral("cod"));
  auto receber = AbrirTabelaCarne(QStringLiteral("receber"), QStringLiteral("cod"));
  auto cliente = AbrirTabelaCarne(QStringLiteral("cliente"), QStringLiteral("cod"));
  auto parcelas = AbrirTabelaCarne(QStringLiteral("ParRec"), QStringLiteral("CodRec"));
  const bool academia = RegCli.Cadastro[EmpresaAtual].Academia;
  std::unique_ptr<Tabela> cliMod, turma;
  if (academia) {
    cliMod = AbrirTabelaCarne(QStringLiteral("CliMod"), QStringLiteral("cod"));
    turma = AbrirTabelaCarne(QStringLiteral("Turma"), QStringLiteral("cod"));
  }
  r.NadaAutomatico = true;
  QList<TDataSet*> dados{cliente.get(), receber.get(), parcelas.get(), cidade.get()};
  if (academia) dados << turma.get();
  r.ImprimeCabecalho(true, dados, {}, {});
  for (const QString& codigo : codigos.split(u'|', Qt::SkipEmptyParts)) {
    if (!receber->Locate(QStringLiteral("cod"), codigo.trimmed().toInt())) {
      ExibirMensagem(QStringLiteral("Base de Dados Danificada"), QStringLiteral("Favor Reindexar"), 1, 1);
      throw tMeuErro(QStringLiteral("SemMensagem"));
    }
    const int cod = receber->FieldByName(QStringLiteral("cod"))->AsInteger();
    parcelas->SetRange({cod}, {cod});
    cliente->Locate(QStringLiteral("cod"), receber->FieldByName(QStringLiteral("codcli"))->AsInteger());
    cidade->Locate(QStringLiteral("cod"), cliente->FieldByName(QStringLiteral("codcid"))->AsInteger());
    if (academia && receber->FieldByName(QStringLiteral("tipcodmov"))->AsInteger() == 300) {
      cliMod->Locate(QStringLiteral("cod"), receber->FieldByName(QStringLiteral("codmov"))->AsInteger());
      turma->Locate(QStringLiteral("cod"), cliMod->FieldByName(QStringLiteral("codtur"))->AsInteger());
    }
    const QString total = TotalCarne(*parcelas);
    for (parcelas->First(); !parcelas->Eof(); parcelas->Next())
      r.ImpArray({QStringLiteral("VlrTot")}, {total}, QStringLiteral("pNiv1"));
    if (!r.Config.Ejetar) r.texto.LinhaAtualTexto = 1;
  }
  r.finalizar(true);
}
