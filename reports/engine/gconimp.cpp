#include "reports/engine/gconimp.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "ui_gconimp.h"

namespace {
const QString kSecaoColLin = QStringLiteral("ColLin");
constexpr int kColunasGrade = 5;   // Campos, Coluna, Linha, Formato, Estilo
constexpr int kCelulaColuna = 1, kCelulaLinha = 2;
constexpr int kDigitosOrdem = 3;   // "003@2DATA": the order number before the item
}  // namespace

tGetConImp::tGetConImp(QWidget* dono) : TForm(dono) {
  Ui::tGetConImp ui;
  ui.setupUi(this);
  lbCamDis = ui.lbCamDis;
  eCam = ui.eCam;
  sgCamSel = ui.sgCamSel;
  const int larguras[kColunasGrade] = {100, 50, 50, 100, 50};
  for (int c = 0; c < kColunasGrade; ++c) sgCamSel->setColumnWidth(c, larguras[c]);
  connect(ui.bConCam, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* i = lbCamDis->currentItem()) AdicionarCampo(i->text());
  });
  connect(ui.bAdiCam, &QPushButton::clicked, this, [this] { AdicionarCampo(eCam->text()); });
  connect(ui.bOrd, &QPushButton::clicked, this, [this] { Ordenar(); });
  connect(ui.bSal, &QPushButton::clicked, this, [this] { Salvar(); });
  connect(ui.bExc, &QPushButton::clicked, this, [this] { Excluir(); });
  KeyPreview = true;
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { Tecla(tecla); };
  OnClose = [this](TForm&, TCloseAction&) {
    ini_.reset();
    iniTab_.reset();
  };
}

tGetConImp::~tGetConImp() = default;

void tGetConImp::SetArqCon(const QString& arquivo) { arqCon_ = ResolverCaminho(arquivo); }

void tGetConImp::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (carregado_) return;
  carregado_ = true;
  // The template by its file name: the folder of the workstation is no
  // business of the title bar.
  SetCaption(QStringLiteral("Configura Posições (") + QFileInfo(arqCon_).fileName() + QLatin1Char(')'));
  Carregar();
}

void tGetConImp::Tecla(int& tecla) {
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
  if (lbCamDis->hasFocus()) {
    if (QListWidgetItem* i = lbCamDis->currentItem()) AdicionarCampo(i->text());
  } else if (eCam->hasFocus()) {
    AdicionarCampo(eCam->text());
  } else {
    return;
  }
  tecla = 0;
}

// ------------------------------------------------------------------ loading

void tGetConImp::Carregar() {
  ini_ = std::make_unique<TIni>(arqCon_);
  iniTab_ = std::make_unique<TIni>(QStringLiteral("\\ini\\tabelas.ini"));
  CarregarEntradas();
  CarregarDisponiveis();
}

void tGetConImp::CarregarEntradas() {
  for (const QString& chave : ini_->ReadSection(kSecaoColLin)) {
    QStringList partes = ini_->ReadString(kSecaoColLin, chave).split(QLatin1Char('|'));
    while (partes.size() < kColunasGrade - 1) partes << QString();
    const int linha = sgCamSel->rowCount() - 1;
    if (!Celula(linha, 0).isEmpty() || linha < 0) sgCamSel->insertRow(sgCamSel->rowCount());
    const int ultima = sgCamSel->rowCount() - 1;
    DefinirCelula(ultima, 0, chave.mid(kDigitosOrdem));
    for (int c = 1; c < kColunasGrade; ++c) DefinirCelula(ultima, c, partes[c - 1]);
  }
}

void tGetConImp::CarregarDisponiveis() {
  lbCamDis->addItems(ini_->ReadSection(QStringLiteral("CamposDisponiveis")));
  const QString tabela = ini_->ReadString(QStringLiteral("geral"), QStringLiteral("tabela"));
  if (tabela.isEmpty()) return;
  QStringList visitadas;
  AdicionarCamposTabela(tabela, visitadas);
}

// The table's fields, then its related tables' fields, depth first; a
// relationship back to a table already offered is not followed.
void tGetConImp::AdicionarCamposTabela(const QString& tabela, QStringList& visitadas) {
  if (visitadas.contains(tabela, Qt::CaseInsensitive)) return;
  visitadas << tabela;
  lbCamDis->addItems(iniTab_->ReadSection(tabela + QStringLiteral(".campos")));
  const QString secao = tabela + QStringLiteral(".relacionamentos");
  for (const QString& chave : iniTab_->ReadSection(secao)) {
    // The value names the related table before its first "."; the key may
    // carry a suffix ("_2") to relate one table twice.
    const QString valor = iniTab_->ReadString(secao, chave);
    const QString relacionada = valor.contains(QLatin1Char('.')) ? valor.section(QLatin1Char('.'), 0, 0) : chave;
    AdicionarCamposTabela(relacionada.trimmed(), visitadas);
  }
}

// ------------------------------------------------------------------ grid

QString tGetConImp::Celula(int linha, int coluna) const {
  const QTableWidgetItem* i = sgCamSel->item(linha, coluna);
  return i ? i->text() : QString();
}

void tGetConImp::DefinirCelula(int linha, int coluna, const QString& texto) {
  if (QTableWidgetItem* i = sgCamSel->item(linha, coluna)) i->setText(texto);
  else sgCamSel->setItem(linha, coluna, new QTableWidgetItem(texto));
}

void tGetConImp::AdicionarCampo(const QString& item) {
  const int ultima = sgCamSel->rowCount() - 1;
  if (ultima < 0 || !Celula(ultima, 0).isEmpty()) sgCamSel->insertRow(sgCamSel->rowCount());
  const int linha = sgCamSel->rowCount() - 1;
  DefinirCelula(linha, 0, item);
  sgCamSel->setCurrentCell(linha, 0);
}

void tGetConImp::Excluir() {
  if (sgCamSel->rowCount() <= 1) {
    for (int c : {0, kCelulaColuna, kCelulaLinha}) DefinirCelula(0, c, QString());
    return;
  }
  const int linha = sgCamSel->currentRow();
  if (linha >= 0) sgCamSel->removeRow(linha);
}

// Print order: by line, then by column, as numbers (text that is not a
// number counts 0, as the printers read it); entries of one position keep
// their order, so the block markers stay around their entries.
void tGetConImp::Ordenar() {
  struct Entrada {
    int linha, coluna;
    QStringList celulas;
  };
  std::vector<Entrada> entradas;
  for (int l = 0; l < sgCamSel->rowCount(); ++l) {
    Entrada e{ConverterInteiro(Celula(l, kCelulaLinha)), ConverterInteiro(Celula(l, kCelulaColuna)), {}};
    for (int c = 0; c < kColunasGrade; ++c) e.celulas << Celula(l, c);
    entradas.push_back(std::move(e));
  }
  std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
    return a.linha != b.linha ? a.linha < b.linha : a.coluna < b.coluna;
  });
  for (int l = 0; l < int(entradas.size()); ++l)
    for (int c = 0; c < kColunasGrade; ++c) DefinirCelula(l, c, entradas[l].celulas[c]);
}

void tGetConImp::Salvar() {
  if (!ini_) return;
  // An empty value removes the key and keeps the section where it is.
  for (const QString& chave : ini_->ReadSection(kSecaoColLin)) ini_->WriteString(kSecaoColLin, chave, QString());
  for (int l = 0; l < sgCamSel->rowCount(); ++l) {
    QStringList valor;
    for (int c = 1; c < kColunasGrade; ++c) valor << Celula(l, c);
    ini_->WriteString(kSecaoColLin, CompletarEsquerda(l + 1, QStringLiteral("000")) + Celula(l, 0),
                      valor.join(QLatin1Char('|')));
  }
  ini_->Gravar();
}
