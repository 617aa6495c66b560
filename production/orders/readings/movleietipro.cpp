#include "production/orders/readings/movleietipro.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "inventory/counts/balanco.h"
#include "production/orders/readings/geracao_transferencias.h"
#include "ui_movleietipro.h"

namespace {

enum ColunaLeitura { cLeiCodMer, cLeiNumPro, cLeiRef, cLeiMer, cLeiTam, cLeiColunas };

QTableWidgetItem* CelulaLeitura(const QString& texto, bool numero = false) {
  auto* item = new QTableWidgetItem(texto);
  if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The name edits of a code edit, filled by the shared look-up by key.
void LigarBusca(QLineEdit* codigo, const QString& tabela, const QList<QLineEdit*>& nomes, const QStringList& campos) {
  QObject::connect(codigo, &QLineEdit::textChanged, codigo, [=](const QString& texto) {
    PreencherPorCodigo(tabela, {QStringLiteral("cod")}, nomes, campos, {texto.trimmed()});
  });
}

}  // namespace

TmovLeiEtiPro::TmovLeiEtiPro(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovLeiEtiPro ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodOpePro = ui.eCodOpePro, eOpePro = ui.eOpePro, eTip = ui.eTip;
  eCodCenCus_nOri = ui.eCodCenCus_nOri, eCenCus_nOri = ui.eCenCus_nOri;
  eCodCenCus_nDes = ui.eCodCenCus_nDes, eCenCus_nDes = ui.eCenCus_nDes;
  eNumLot = ui.eNumLot, eNumPro = ui.eNumPro, eLei = ui.eLei, eTotPec = ui.eTotPec;
  bAdi = ui.bAdi, SpeedButton1 = ui.SpeedButton1, Button1 = ui.Button1, Button4 = ui.Button4, bConOk = ui.bConOk;
  gLei = ui.gLei, sg = ui.sg, pCon = ui.pCon;

  connect(bAdi, &QPushButton::clicked, this, [this] { bAdiClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  LigarBotoesPainel(bConOk, nullptr);
  // The reader ends each code with Enter: it reads, and goes no further.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && focusWidget() == eLei) {
      tecla = 0;
      bAdiClick();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [](TForm& f, QChar& tecla) { AnularEnter(f, tecla); };
  LigarBusca(eCodOpePro, QStringLiteral("opepro"), {eOpePro, eTip}, {QStringLiteral("opepro"), QStringLiteral("tip")});
  LigarBusca(eCodCenCus_nOri, QStringLiteral("cencus"), {eCenCus_nOri}, {QStringLiteral("cencus")});
  LigarBusca(eCodCenCus_nDes, QStringLiteral("cencus"), {eCenCus_nDes}, {QStringLiteral("cencus")});
  LigarPropriedades(*this);
  PrepararColunas();
  eDat->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  MostrarTotal();
}

void TmovLeiEtiPro::PrepararColunas() {
  gLei->setColumnCount(cLeiColunas);
  gLei->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("O.P."), QStringLiteral("Referência"),
                                   QStringLiteral("Descrição"), QStringLiteral("Tamanho")});
  gLei->verticalHeader()->setVisible(false);
  gLei->horizontalHeader()->setSectionResizeMode(cLeiMer, QHeaderView::Stretch);
}

void TmovLeiEtiPro::bAdiClick() {
  const auto r = LerEtiquetaMercadoria(eLei->text(), eNumPro->text().trimmed());
  if (const auto* l = std::get_if<LeituraMercadoria>(&r)) {
    AcrescentarLeitura(*l);
    DarSinalLeitura();
    eLei->clear();
  } else if (std::holds_alternative<CodigoVendaSemOrdem>(r)) {
    ExibirMensagem(QStringLiteral("Leitura incorreta"),
                   QStringLiteral("Você está usando código de barras de venda, para utilizá-la favor preencha o "
                                  "campo O.P."),
                   1, 1);
  }
  MostrarTotal();
  eLei->setFocus();
}

void TmovLeiEtiPro::AcrescentarLeitura(const LeituraMercadoria& l) {
  tLei.push_back(l);
  const ProdutoLido p = DadosProdutoLido(l.codMer);
  const int linha = gLei->rowCount();
  gLei->insertRow(linha);
  gLei->setItem(linha, cLeiCodMer, CelulaLeitura(QString::number(l.codMer), true));
  gLei->setItem(linha, cLeiNumPro, CelulaLeitura(QString::number(l.numPro), true));
  gLei->setItem(linha, cLeiRef, CelulaLeitura(p.ref));
  gLei->setItem(linha, cLeiMer, CelulaLeitura(p.mer));
  gLei->setItem(linha, cLeiTam, CelulaLeitura(p.tam));
  gLei->setCurrentCell(linha, cLeiCodMer);
}

void TmovLeiEtiPro::SpeedButton1Click() {
  const int linha = gLei->currentRow();
  if (linha >= 0 && linha < static_cast<int>(tLei.size())) {
    tLei.erase(tLei.begin() + linha);
    gLei->removeRow(linha);
  }
  MostrarTotal();
}

void TmovLeiEtiPro::MostrarTotal() { eTotPec->setText(QString::number(tLei.size())); }

void TmovLeiEtiPro::EsvaziarLista() {
  tLei.clear();
  gLei->setRowCount(0);
  MostrarTotal();
}

void TmovLeiEtiPro::Button4Click() {
  if (tLei.empty()) {
    EsvaziarLista();
    return;
  }
  const auto cabecalho = LerCabecalhoLeitura(
      {eDat->text(), eCodOpePro->text(), eCodCenCus_nOri->text(), eCodCenCus_nDes->text(), eNumLot->text()});
  if (const auto* recusa = std::get_if<RecusaTransferencia>(&cabecalho)) {
    ExibirMensagem(recusa->titulo, recusa->texto, 1, 1);
    return;
  }
  if (!GerarTransferenciasLeitura(tLei, std::get<DestinoLeitura>(cabecalho))) return;
  EsvaziarLista();
  ExibirMensagem(QStringLiteral("Gerar Transferências"), QStringLiteral("Transferências geradas."), 4, 1);
}

void TmovLeiEtiPro::Button1Click() {
  const auto r = ConferirLeituras(tLei, eNumPro->text(), eCodCenCus_nOri->text());
  if (const auto* recusa = std::get_if<RecusaTransferencia>(&r)) {
    ExibirMensagem(recusa->titulo, recusa->texto, 1, 1);
    return;
  }
  const auto& g = std::get<GradeConferencia>(r);
  if (g.tamanhos.isEmpty()) {
    ExibirMensagem(QStringLiteral("Quantidades conferem"), QStringLiteral("Todos os tamanhos conferem"), 4, 1);
    return;
  }
  MostrarConferencia(g);
  ExibirPainelModal(pCon, QStringLiteral("Tamanhos com quantidades diferentes"), QStringLiteral("fCliFor"));
}

void TmovLeiEtiPro::MostrarConferencia(const GradeConferencia& g) {
  sg->clear();
  sg->setColumnCount(1 + g.tamanhos.size());
  sg->setRowCount(static_cast<int>(g.linhas.size()));
  sg->setHorizontalHeaderLabels(QStringList{QStringLiteral("Referência")} + g.tamanhos);
  sg->setColumnWidth(0, 100);
  sg->verticalHeader()->setVisible(false);
  for (int l = 0; l < static_cast<int>(g.linhas.size()); ++l) {
    sg->setItem(l, 0, new QTableWidgetItem(g.linhas[l].ref));
    for (int c = 0; c < g.tamanhos.size(); ++c) sg->setItem(l, c + 1, new QTableWidgetItem(g.linhas[l].celulas.value(c)));
  }
}
