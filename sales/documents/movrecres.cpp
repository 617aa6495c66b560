#include "sales/documents/movrecres.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/documents/mesa_restaurante.h"
#include "ui_movrecres.h"

namespace {

const Decimal QuaseZeroMesa = Decimal::DeBruto(1);   // 0.0001

QString Formato13n(const Decimal& v) { return FormatoNDecimal(v, 13); }

struct CampoChequeMesa {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* titulo;
};
const CampoChequeMesa CamposChequeMesa[] = {
    {"CodBan", TFieldType::ftInteger, 0, "Banco"},  {"age", TFieldType::ftString, 10, "Age."},
    {"NumCon", TFieldType::ftString, 15, "Conta"},  {"ch", TFieldType::ftString, 15, "Núm. Cheque"},
    {"Vlr", TFieldType::ftNumeric, 0, "Valor"},     {"DatPre", TFieldType::ftDate, 0, "Pré-Datado"},
    {"Emi", TFieldType::ftString, 40, "Emitente"},
};

QString TextoDoCampoMesa(const TDataSet& ds, const char* nome) {
  return ds.FieldByName(QLatin1String(nome))->AsString();
}

}  // namespace

TMovRecRes::TMovRecRes(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  tChe = new TabelaMemoria(this);
  tChe->setObjectName(QStringLiteral("tChe"));
  dsChe = new TDataSource(this);
  dsChe->setObjectName(QStringLiteral("dsChe"));
  dsChe->SetDataSet(tChe);
  PrepararCheques();
  Ui::TMovRecRes ui;
  ui.setupUi(this);
  eNumMes = ui.eNumMes;
  bOk = ui.bOk;
  bNovVen = ui.bNovVen;
  pPag = ui.pPag;
  eValTot = ui.eValTot;
  eValDin = ui.eValDin;
  eValChe = ui.eValChe;
  eValCar = ui.eValCar;
  eValPra = ui.eValPra;
  eValTro = ui.eValTro;
  pcPag = ui.pcPag;
  tsChe = ui.tsChe;
  tsPar = ui.tsPar;
  gChe = ui.gChe;
  eSomChe = ui.eSomChe;
  bExcChe = ui.bExcChe;
  sgPar = ui.sgPar;
  eTotPar = ui.eTotPar;
  eDif = ui.eDif;
  bExcPar = ui.bExcPar;
  bCon = ui.bCon;
  bCanPag = ui.bCanPag;
  sgPar->setColumnCount(3);
  DefinirTitulo(sgPar, 0, QString());
  DefinirTitulo(sgPar, 1, QStringLiteral("Vencimento"));
  DefinirTitulo(sgPar, 2, QStringLiteral("Valor"));
  sgPar->setRowCount(1);
  pPag->hide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, &TMovRecRes::Timer1Timer);
  Timer1->start();
  connect(bOk, &QPushButton::clicked, this, &TMovRecRes::InformarMesa);
  connect(eNumMes, &QLineEdit::textEdited, this, [this] { pPag->setEnabled(false); });
  connect(bNovVen, &QPushButton::clicked, this, &TMovRecRes::NovaVenda);
  connect(bCon, &QPushButton::clicked, this, &TMovRecRes::Confirmar);
  connect(bCanPag, &QPushButton::clicked, this, &TMovRecRes::FecharPainel);
  connect(bExcChe, &QPushButton::clicked, this, [this] {
    if (tChe->RecordCount() > 0 || tChe->State() != TDataSetState::dsBrowse) tChe->Delete();
  });
  connect(bExcPar, &QPushButton::clicked, this, &TMovRecRes::ExcluirParcela);
  connect(sgPar, &QTableWidget::currentCellChanged, this,
          [this](int, int, int linhaAnterior, int colunaAnterior) { ParcelaSaiu(linhaAnterior, colunaAnterior); });
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers estado) { TratarTecla(tecla, estado); };
  gChe->installEventFilter(this);
  LigarPropriedades(*this);
}

bool TMovRecRes::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == gChe && evento->type() == QEvent::FocusIn && tChe->State() == TDataSetState::dsBrowse &&
      tChe->RecordCount() == 0)
    tChe->Append();
  return TForm::eventFilter(objeto, evento);
}

void TMovRecRes::PrepararCheques() {
  for (const CampoChequeMesa& c : CamposChequeMesa) {
    TField* f = tChe->AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
  }
  tChe->FieldByName(QStringLiteral("Vlr"))->Required = true;
  tChe->FieldByName(QStringLiteral("DatPre"))->Required = true;
  tChe->FieldByName(QStringLiteral("DatPre"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  tChe->OnNewRecord = [this](TDataSet& ds) {
    // The first cheque takes the whole cheque value, the next ones what is
    // still missing.
    const Decimal falta = ConverterMoeda(eValChe->text()) - SomaCheques();
    ds.FieldByName(QStringLiteral("Vlr"))->SetAsCurrency(falta > Decimal() ? falta : Decimal());
    ds.FieldByName(QStringLiteral("DatPre"))->SetAsDate(Relogio::Hoje());
  };
  tChe->Open();
}

void TMovRecRes::TratarTecla(int& tecla, Qt::KeyboardModifiers estado) {
  if (tecla == Qt::Key_F2) {
    tecla = 0;
    NovaVenda();
    return;
  }
  QWidget* ativo = ControleAtivo(*this);
  if (TeclaEnter(tecla) && ativo == gChe) {
    tecla = 0;
    EnterNoCheque();
    return;
  }
  if (TeclaEnter(tecla) && ativo == sgPar) {
    tecla = 0;
    EnterNaParcela();
    return;
  }
  TratarTeclasFormulario(*this, tecla, estado);
}

void TMovRecRes::InformarMesa() {
  eNumMes->setText(NumeroMesa(eNumMes->text()));
  if (eNumMes->text().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao informar Mesa"), QStringLiteral("Nenhuma mesa foi informada"), 1, 1);
    return;
  }
  venda_ = VendaAbertaDaMesa(eNumMes->text());
  if (venda_ == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Receber"), QStringLiteral("A mesa informada não está aberta"), 1, 1);
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valliq, 0) from pedsai where cod = $1"), {venda_});
  eValTot->setText(Formato13n(DecimalEm(r, 0, 0)));
  pPag->setEnabled(true);
  pPag->show();
  eValDin->setFocus();
}

PagamentoMesa TMovRecRes::Pagamento() const {
  return {ConverterMoeda(eValTot->text()), ConverterMoeda(eValDin->text()), ConverterMoeda(eValChe->text()),
          ConverterMoeda(eValCar->text())};
}

Decimal TMovRecRes::SomaCheques() const {
  Decimal soma;
  const TField* vlr = tChe->FieldByName(QStringLiteral("Vlr"));
  for (int i = 1; i <= tChe->RecordCount(); ++i)
    soma += Decimal::LerSimples(tChe->ValorNaLinha(i, vlr).toString()).value_or(Decimal());
  return soma;
}

Decimal TMovRecRes::SomaParcelas() const {
  Decimal soma;
  for (int l = 0; l < sgPar->rowCount(); ++l) soma += ConverterMoeda(Celula(sgPar, l, 2));
  return soma;
}

void TMovRecRes::Timer1Timer() {
  const PagamentoMesa pg = Pagamento();
  eValPra->setText(Formato13n(pg.Prazo()));
  eValTro->setText(Formato13n(pg.Troco()));
  const bool cheques = pg.cheques > QuaseZeroMesa;
  const bool prazo = pg.Prazo() > QuaseZeroMesa;
  const bool chequesAntes = pcPag->isTabVisible(0);
  pcPag->setTabVisible(0, cheques);
  pcPag->setTabVisible(1, prazo);
  if (cheques && (!chequesAntes || !pcPag->isTabVisible(pcPag->currentIndex()))) pcPag->setCurrentIndex(0);
  if (!cheques && prazo) pcPag->setCurrentIndex(1);
  pcPag->setVisible(cheques || prazo);
  eSomChe->setText(Formato13n(SomaCheques()));
  const Decimal parcelas = SomaParcelas();
  eTotPar->setText(Formato13n(parcelas));
  eDif->setText(Formato13n(pg.Prazo() - parcelas));
}

void TMovRecRes::ParcelaSaiu(int linha, int coluna) {
  if (coluna != 2 || linha < 0 || linha >= sgPar->rowCount()) return;
  const QString texto = Celula(sgPar, linha, 2);
  if (texto.trimmed().isEmpty()) return;
  long double valor = 0;
  if (LerNumeroLongo(texto, valor)) {
    DefinirCelula(sgPar, linha, 2, FormatoN(valor, 13));
    return;
  }
  QTimer::singleShot(0, sgPar, [this, linha] { sgPar->setCurrentCell(linha, 2); });
}

void TMovRecRes::EnterNoCheque() {
  const int coluna = gChe->currentIndex().column();
  const int ultima = gChe->model()->columnCount() - 1;
  if (coluna < ultima) {
    gChe->setCurrentIndex(gChe->model()->index(gChe->currentIndex().row(), coluna + 1));
    return;
  }
  tChe->CheckBrowseMode();
  if (ConverterMoeda(eValChe->text()) > SomaCheques()) {
    tChe->Append();
    gChe->setCurrentIndex(gChe->model()->index(gChe->model()->rowCount() - 1, 0));
    return;
  }
  if (pcPag->isTabVisible(1)) {
    pcPag->setCurrentIndex(1);
    sgPar->setFocus();
  } else {
    bCon->setFocus();
  }
}

void TMovRecRes::EnterNaParcela() {
  const int linha = sgPar->currentRow();
  if (sgPar->currentColumn() <= 1) {
    sgPar->setCurrentCell(linha, 2);
    return;
  }
  ParcelaSaiu(linha, 2);
  if (Pagamento().Prazo() - SomaParcelas() > Decimal()) {
    sgPar->insertRow(sgPar->rowCount());
    sgPar->setCurrentCell(sgPar->rowCount() - 1, 1);
  }
}

void TMovRecRes::ExcluirParcela() {
  const int linha = sgPar->currentRow() < 0 ? sgPar->rowCount() - 1 : sgPar->currentRow();
  if (linha < 0) return;
  for (int c = 0; c < sgPar->columnCount(); ++c) DefinirCelula(sgPar, linha, c, QString());
  if (sgPar->rowCount() > 1) sgPar->removeRow(linha);
}

void TMovRecRes::Confirmar() {
  tChe->CheckBrowseMode();
  const PagamentoMesa pg = Pagamento();
  QList<ChequeMesa> cheques;
  for (tChe->First(); !tChe->Eof(); tChe->Next())
    cheques << ChequeMesa{TextoDoCampoMesa(*tChe, "CodBan"), TextoDoCampoMesa(*tChe, "age"),
                          TextoDoCampoMesa(*tChe, "NumCon"), TextoDoCampoMesa(*tChe, "ch"),
                          TextoDoCampoMesa(*tChe, "Emi"), tChe->FieldByName(QStringLiteral("Vlr"))->AsCurrency(),
                          tChe->FieldByName(QStringLiteral("DatPre"))->AsDate()};
  QList<ParcelaMesa> parcelas;
  for (int l = 0; l < sgPar->rowCount(); ++l) {
    if (Celula(sgPar, l, 1).trimmed().isEmpty() && Celula(sgPar, l, 2).trimmed().isEmpty()) continue;
    const QDate vencimento = QDate::fromString(Celula(sgPar, l, 1).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!vencimento.isValid() && pg.Prazo() > Decimal()) {
      ExibirMensagem(QStringLiteral("Erro desconhecido"),
                     QStringLiteral("Não foi possível receber mesa|Mensagem:|Data inválida: ") + Celula(sgPar, l, 1), 1, 1);
      return;
    }
    parcelas << ParcelaMesa{vencimento, ConverterMoeda(Celula(sgPar, l, 2))};
  }
  if (!ReceberMesa(venda_, pg, cheques, parcelas)) return;
  FecharPainel();
}

void TMovRecRes::FecharPainel() {
  tChe->Cancel();
  tChe->Esvaziar();
  sgPar->setRowCount(0);
  sgPar->setRowCount(1);
  for (QLineEdit* e : {eValDin, eValChe, eValCar}) e->clear();
  pPag->hide();
  eNumMes->setFocus();
}

void TMovRecRes::NovaVenda() { IniciarProgramaVendaBalcao(); }
