#include "finance/treasury/fluxo/rflucai.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "finance/treasury/fluxo/fontes_fluxo.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_rflucai.h"

TRelFluCai::TRelFluCai(QWidget* dono) : TForm(dono) {
  Ui::TRelFluCai ui;
  ui.setupUi(this);
  eIniRec = ui.eIniRec, eFimRec = ui.eFimRec, eDesVen = ui.eDesVen, eAtrRec = ui.eAtrRec, eCodCat = ui.eCodCat,
  eCat = ui.eCat, ud = ui.ud;
  cbNaoLisPro = ui.cbNaoLisPro, cbNotVisCon = ui.cbNotVisCon, cbNotVisRec = ui.cbNotVisRec, cbNotVisPag = ui.cbNotVisPag;
  cbOrdCom = ui.cbOrdCom, cbPed = ui.cbPed, bDetalhado = ui.bDetalhado, bResumido = ui.bResumido;
  KeyPreview = true;
  connect(eCodCat, &QLineEdit::textChanged, this, [this] { MostrarCategoria(); });
  connect(bDetalhado, &QPushButton::clicked, this, [this] { Detalhado(); });
  connect(bResumido, &QPushButton::clicked, this, [this] { Resumido(); });
  // The summary adds up every kind by day: it has no sense with a part hidden.
  for (QCheckBox* caixa : {cbNaoLisPro, cbNotVisCon, cbNotVisRec, cbNotVisPag})
    connect(caixa, &QCheckBox::clicked, this, [this, caixa] { bResumido->setEnabled(!caixa->isChecked()); });
  PrepararFormulario(*this);
  imobiliario_ = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  if (imobiliario_) {
    // Real-estate installations have no orders to project.
    for (QCheckBox* caixa : {cbOrdCom, cbPed}) {
      caixa->setChecked(true);
      caixa->hide();
    }
  }
  MostrarCategoria();
}

void TRelFluCai::MostrarCategoria() {
  PreencherPorCodigo(QStringLiteral("Categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("Cat")},
                     {eCodCat->text().trimmed()});
}

FiltrosFluxo TRelFluCai::Filtros() const {
  FiltrosFluxo f;
  f.inicio = ConverterData(eIniRec->text());
  f.fim = ConverterData(eFimRec->text());
  f.hoje = Relogio::Hoje();
  f.intervalo = ud->value();
  const QString descarte = eDesVen->text().trimmed();
  f.descarte = descarte.isEmpty() ? 100000 : descarte.toInt();
  f.atraso = eAtrRec->text().trimmed().toInt();
  f.naoListarProgramados = cbNaoLisPro->isChecked();
  f.naoVisualizarContas = cbNotVisCon->isChecked();
  f.naoVisualizarReceber = cbNotVisRec->isChecked();
  f.naoVisualizarPagar = cbNotVisPag->isChecked();
  f.semOrdensCompra = cbOrdCom->isChecked();
  f.semPedidos = cbPed->isChecked();
  return f;
}

void TRelFluCai::Projetar() {
  const FiltrosFluxo f = Filtros();
  LeituraFluxo l = LerFontesFluxo(f, eCodCat->text(), imobiliario_);
  contas_ = std::move(l.contas);
  r_ = ProjetarFluxoCaixa(f, contas_, l.fontes);
}

void TRelFluCai::Imprimir(void (TRelFluCai::*proc)()) {
  Projetar();
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\RelFluCai.ini"), [this, proc] { (this->*proc)(); });
}

void TRelFluCai::Detalhado() { Imprimir(&TRelFluCai::ImprimeSof); }
void TRelFluCai::Resumido() { Imprimir(&TRelFluCai::ImprimeResumido); }
