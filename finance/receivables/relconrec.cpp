#include "finance/receivables/relconrec.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relconrec.h"

namespace {

constexpr int kLarguraConRec = 80;
const QString kDataVaziaConRec = QStringLiteral("  /  /    ");

// A group is an instalment with those split from it: the origin, or the
// instalment itself when it has none.
const char* const kConsultaConRec =
    "select min(receber.cod) as codrec, min(cliente.raz) as raz, min(receber.datemi) as datemi, "
    "min(parrec.datven) as datven, sum(parrec.vlrpag) as valpag\n"
    "from receber\n"
    "left join parrec on parrec.codrec = receber.cod\n"
    "left join cliente on cliente.cod = receber.codcli\n"
    "where1\n"
    "group by coalesce(parrec.codparori, parrec.cod)";

QString DataCurtaConRec(const TField* f) {
  return f->IsNull() ? QString() : f->AsDate().toString(QStringLiteral("dd/MM/yy"));
}

QString ValorConRec(const Decimal& v) { return FormatoF2(static_cast<long double>(v.ParaDouble())).rightJustified(10); }

}  // namespace

TRelConRec::TRelConRec(QWidget* dono) : TForm(dono), sql(QString::fromUtf8(kConsultaConRec)) {
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  q->setTag(1);   // opened by "Pesquisar" only
  Ui::TRelConRec ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni;
  eDatFin = ui.eDatFin;
  bPes = ui.bPes;
  for (QLineEdit* e : {eDatIni, eDatFin}) e->setInputMask(QStringLiteral("99/99/9999; "));
  connect(bPes, &QPushButton::clicked, this, [this] { Pesquisar(); });
  PrepararFormulario(*this);
}

void TRelConRec::Pesquisar() {
  const QString inicio = eDatIni->displayText(), fim = eDatFin->displayText();
  const bool periodo = inicio != kDataVaziaConRec;
  if (periodo && (!ValidarData(inicio) || !ValidarData(fim))) {
    ExibirMensagem(QStringLiteral("Erro ao pesquisar"), QStringLiteral("Data inicial ou final incorreta"), 1, 1);
    eDatIni->setFocus();
    return;
  }
  q->Close();
  QString texto = sql;
  QString filtro = QStringLiteral("where receber.cod = receber.cod ");
  if (periodo) filtro += QStringLiteral(" and receber.datemi >= :datini and receber.datemi <= :datfin");
  texto.replace(texto.indexOf(QStringLiteral("where1")), 6, filtro);
  q->SQL = texto.split(u'\n');
  q->SQL << QStringLiteral("order by codrec, datven, coalesce(parrec.codparori, parrec.cod)");
  if (periodo) {
    q->SetParam(QStringLiteral("datini"), ConverterData(inicio));
    q->SetParam(QStringLiteral("datfin"), ConverterData(fim));
  }
  q->Open();
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void TRelConRec::CabecalhoSof(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(kLarguraConRec, u'-'));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Periodo: ") + eDatIni->displayText() + QStringLiteral("  ") +
                                 eDatFin->displayText());
  r.ImprimeTexto(1, ++linha, QString(kLarguraConRec, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("CodRec"));
  r.ImprimeTexto(8, linha, QStringLiteral("RazaoSocial"));
  r.ImprimeTexto(40, linha, QStringLiteral(" Emissao"));
  r.ImprimeTexto(52, linha, QStringLiteral("  Vencto"));
  r.ImprimeTexto(64, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraConRec, u'-'));
}

void TRelConRec::ImprimeSof() {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 12, kLarguraConRec, q);
  CabecalhoSof(r);
  Decimal total;
  q->First();
  while (!q->Eof()) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::number(q->FieldByName(QStringLiteral("codrec"))->AsInteger()).rightJustified(6));
    r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("raz"))->AsString().left(30));
    r.ImprimeTexto(40, linha, DataCurtaConRec(q->FieldByName(QStringLiteral("datemi"))));
    r.ImprimeTexto(52, linha, DataCurtaConRec(q->FieldByName(QStringLiteral("datven"))));
    const Decimal valor = q->FieldByName(QStringLiteral("valpag"))->AsCurrency();
    r.ImprimeTexto(64, linha, ValorConRec(valor));
    total += valor;
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      CabecalhoSof(r);
    }
  }
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(64, linha, ValorConRec(total));
  r.finalizar(true);
}
