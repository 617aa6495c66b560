#include "finance/treasury/reports/rbloalt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rbloalt.h"

namespace {
constexpr int kLarguraRelBloAlt = 132;

// A piece of the note: line (from 1), from its character inicio (from 1),
// tamanho characters; empty when the note is shorter.
QString TrechoNotaBoleto(const QStringList& linhas, int linha, int inicio, int tamanho) {
  return linhas.value(linha - 1).mid(inicio - 1, tamanho);
}

struct TrechoColuna {
  int linha, inicio, tamanho, coluna;
};

// Customer, receivable, value, due date, new slip; then the reason (the
// line under the first separator) and the time of the change.
constexpr TrechoColuna kTrechosBloAlt[] = {
    {1, 15, 30, 31}, {2, 15, 10, 62}, {3, 15, 10, 73}, {4, 15, 10, 84},
    {5, 15, 15, 95}, {7, 17, 10, 111}, {9, 17, 10, 122},
};
}  // namespace

TRelBloAlt::TRelBloAlt(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelBloAlt ui;
  ui.setupUi(this);
  eDatRecIni = ui.eDatRecIni, eDatRecFin = ui.eDatRecFin, bPesquisar = ui.bPesquisar;
  sql = QStringLiteral("select * from BloAlt\n/*w*/\n/*o*/");
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  PrepararFormulario(*this);
}

bool TRelBloAlt::PeriodoInformado() const { return ValidarData(eDatRecIni->text()); }

// A valid start with a wrong end stops at the date conversion, as typed.
void TRelBloAlt::PesquisarClick() {
  QStringList condicoes;
  if (PeriodoInformado())
    condicoes << QStringLiteral("and BloAlt.DatAlt>=") + FormatarDataSql(eDatRecIni->text(), 1) +
                     QStringLiteral(" and BloAlt.DatAlt<=") + FormatarDataSql(eDatRecFin->text(), 1);
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, QStringLiteral("order by NumBlo")));
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelBloAlt.ini"), [this] { ImprimeSof(); });
}

void TRelBloAlt::Cabecalho() {
  QStringList filtros;
  if (PeriodoInformado())
    filtros << QStringLiteral("Alteração / Exclusão: ") + eDatRecIni->text() + QStringLiteral("  ") + eDatRecFin->text();
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelBloAlt, filtros,
                             {{1, QStringLiteral("Alt/Exc")},
                              {12, QStringLiteral("Bloqueto Alterado")},
                              {31, QStringLiteral("Outros Dados")}});
}

void TRelBloAlt::ImprimirAlteracao() {
  tRelSof1& r = *relatorio_;
  const QStringList nota =
      q->FieldByName(QStringLiteral("obs"))->AsString().split(QRegularExpression(QStringLiteral("\r?\n")));
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, q->FieldByName(QStringLiteral("datalt"))->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(12, linha, q->FieldByName(QStringLiteral("numblo"))->AsString().trimmed());
  for (const TrechoColuna& t : kTrechosBloAlt)
    r.ImprimeTexto(t.coluna, linha, TrechoNotaBoleto(nota, t.linha, t.inicio, t.tamanho));
  r.ImprimeTexto(12, ++linha, nota.value(10));
  r.ImprimeTexto(1, ++linha, QString());
}

void TRelBloAlt::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelBloAlt, q);
  Cabecalho();
  for (q->First(); !q->Eof();) {
    ImprimirAlteracao();
    q->Next();
    if (!r.SeCabe(3) && !q->Eof()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  r.finalizar(true);
}
