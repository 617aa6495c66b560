#include "production/planning/relcrimer.h"

#include <QListWidget>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ui/order.h"
#include "production/planning/relatorio_producao_texto.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relcrimer.h"

TRelCriMer::TRelCriMer(QWidget* dono) : TForm(dono) {
  Ui::TRelCriMer ui;
  ui.setupUi(this);
  lbOrd = ui.lbOrd, bPes = ui.bPes;
  lbOrd->SetItens({QStringLiteral("CriMer.CodMer|Referência"), QStringLiteral("CriMer.DatIni|Data Início"),
                   QStringLiteral("OpeCriMer.OpeCriMer|Operação")});
  // A double click brings the entry to the head of the order.
  connect(lbOrd, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    lbOrd->setCurrentItem(it);
    while (lbOrd->currentRow() > 0) lbOrd->MoverParaCima();
  });
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  PrepararFormulario(*this);
}

TRelCriMer::~TRelCriMer() = default;

void TRelCriMer::bPesClick() {
  CondicoesRequisicao c;
  c.Linha(QStringLiteral("and DatFin is null"));
  const ResultadoPg r = ExecutarMeu(c.Montar(QStringLiteral("select Mercador.CodBar, Mercador.Mer, OpeCriMer.OpeCriMer, "
                                                            "CriMer.DatIni from CriMer\n"
                                                            "left join OpeCriMer on OpeCriMer.Cod = CriMer.CodOpeCriMer\n"
                                                            "left join Mercador on Mercador.Cod = CriMer.CodMer\n"
                                                            "/*w*/\n/*o*/"),
                                             lbOrd->OrdemSql()));
  etapas_.clear();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate d = QDate::fromString(TextoEm(r, i, 3), Qt::ISODate);
    etapas_.append({TextoEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2),
                    d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
  }
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

void TRelCriMer::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  RegraProducao(r, u'=');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Referência"));
  r.ImprimeTexto(15, l, QStringLiteral("Produto"));
  r.ImprimeTexto(65, l, QStringLiteral("Operação"));
  r.ImprimeTexto(90, l, QStringLiteral("Inicio"));
  RegraProducao(r, u'-');
}

void TRelCriMer::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  for (int i = 0; i < etapas_.size(); ++i) {
    const Etapa& e = etapas_[i];
    const int l = ProximaLinhaProducao(r);
    r.ImprimeTexto(1, l, e.codBar);
    r.ImprimeTexto(15, l, e.mer.left(50));
    r.ImprimeTexto(65, l, e.opeCriMer.left(25));
    r.ImprimeTexto(90, l, e.datIni);
    if (i + 1 < etapas_.size()) QuebrarPaginaProducao(r, [this] { Cabecalho(); });
  }
  r.finalizar(true);
}
