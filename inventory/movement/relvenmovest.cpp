#include "inventory/movement/relvenmovest.h"

#include <QCheckBox>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_relvenmovest.h"

namespace {

// The codes typed in a filter field ("1, 5,9"); none when it is empty.
std::vector<int> CodigosVenMovEst(tEditFind* campo) {
  std::vector<int> codigos;
  if (campo->Text().trimmed().isEmpty() || !campo->IsValid()) return codigos;
  for (const QString& parte : campo->Text().split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int codigo = parte.trimmed().toInt(&ok);
    if (ok) codigos.push_back(codigo);
  }
  return codigos;
}

}  // namespace

tRelVenMovEst::tRelVenMovEst(QWidget* dono) : TForm(dono) {
  Ui::tRelVenMovEst ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodCat = ui.eCodCat, eCodMer = ui.eCodMer, eCodMar = ui.eCodMar, eCodSubSecMer = ui.eCodSubSecMer;
  eCodSecMer = ui.eCodSecMer, eCodCli = ui.eCodCli, eCodVen = ui.eCodVen, eCodFor = ui.eCodFor;
  cbSomConPenEst = ui.cbSomConPenEst, bImp = ui.bImp;
  eDat->SetRequired(true);   // the report is always of a period
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
}

tRelVenMovEst::~tRelVenMovEst() = default;

FiltroMovimento tRelVenMovEst::LerFiltro() {
  FiltroMovimento f;
  f.regraPartes = RegraPartesMovimento::VendaEstoque;
  if (eDat->IsValid()) {
    f.inicial = QDate::fromString(eDat->DataInicials(), QStringLiteral("dd/MM/yyyy"));
    f.final = QDate::fromString(eDat->DataFinals(), QStringLiteral("dd/MM/yyyy"));
  }
  f.categorias = CodigosVenMovEst(eCodCat), f.marcas = CodigosVenMovEst(eCodMar);
  f.subSecoes = CodigosVenMovEst(eCodSubSecMer), f.secoes = CodigosVenMovEst(eCodSecMer);
  f.clientes = CodigosVenMovEst(eCodCli), f.vendedores = CodigosVenMovEst(eCodVen);
  f.fornecedores = CodigosVenMovEst(eCodFor);
  if (!eCodMer->Text().trimmed().isEmpty() && eCodMer->IsValid())
    for (const QString& r : eCodMer->Text().split(u',', Qt::SkipEmptyParts)) f.referencias << r.trimmed();
  f.referenciasSemCaixa = true;
  return f;
}

bool tRelVenMovEst::PeriodoTerminaHoje() const { return filtro_.final == Relogio::Hoje(); }

void tRelVenMovEst::bImpClick() {
  const FiltroMovimento f = LerFiltro();
  if (!f.final.isValid()) return;
  const QDate hoje = Relogio::Hoje();
  if (hoje > f.final)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("A data final do intervalo que você selecionou é menor que a data de hoje (") +
                       hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral(").  Dessa forma, para evitar inconsistências, o sistema não mostrará o estoque "
                                      "anterior no relatório."),
                   4, 1);
  filtro_ = f;
  resumo_ = ResumirVendaEstoque(f, cbSomConPenEst->isChecked());
  vendedores_ = VendasPorVendedor(f);
  formas_ = VendasPorFormaPagamento(f);
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\VenMovEst.ini"), [this] { ImprimeSof(); });
}
