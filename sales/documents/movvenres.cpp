#include "sales/documents/movvenres.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/documents/mesa_restaurante.h"
#include "ui_movvenres.h"

namespace {

struct ColunaVendaMesa {
  const char* titulo;
  int largura;   // in widths of "M"; 0 hides the column
};
const ColunaVendaMesa ColunasVendaMesa[] = {{"", 0},     {"Cód", 5},    {"Mercadoria", 15}, {"Un", 2},
                                            {"Qtde", 6}, {"$ Unit", 6}, {" $ Tot", 6}};

void MontarGradeVendaMesa(QTableWidget* grade) {
  grade->setColumnCount(7);
  const int m = QFontMetrics(grade->font()).horizontalAdvance(u'M');
  for (int i = 0; i < 7; ++i) {
    DefinirTitulo(grade, i, QString::fromUtf8(ColunasVendaMesa[i].titulo));
    grade->setColumnHidden(i, ColunasVendaMesa[i].largura == 0);
    if (ColunasVendaMesa[i].largura) grade->setColumnWidth(i, ColunasVendaMesa[i].largura * m + 2);
  }
  grade->setRowCount(1);
}

QString Formato6n(long double v) { return FormatoN(v, 6); }

}  // namespace

TMovVenRes::TMovVenRes(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TMovVenRes ui;
  ui.setupUi(this);
  eNumMes = ui.eNumMes;
  bOk = ui.bOk;
  eCodBar = ui.eCodBar;
  eMer = ui.eMer;
  eUni = ui.eUni;
  eQua = ui.eQua;
  eValUni = ui.eValUni;
  eValTot = ui.eValTot;
  bIns = ui.bIns;
  bExc = ui.bExc;
  bCan = ui.bCan;
  sgIte = ui.sgIte;
  MontarGradeVendaMesa(sgIte);
  connect(bOk, &QPushButton::clicked, this, &TMovVenRes::InformarMesa);
  connect(eCodBar, &QLineEdit::textChanged, this, &TMovVenRes::ReferenciaAlterada);
  connect(eQua, &QLineEdit::textChanged, this, &TMovVenRes::CalcularTotal);
  connect(eValUni, &QLineEdit::textChanged, this, &TMovVenRes::CalcularTotal);
  connect(bIns, &QPushButton::clicked, this, &TMovVenRes::Inserir);
  connect(bExc, &QPushButton::clicked, this, &TMovVenRes::ExcluirItem);
  connect(bCan, &QPushButton::clicked, this, [this] { Close(); });
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers estado) { TratarTecla(tecla, estado); };
  OnKeyPress = [](TForm& f, QChar& tecla) {
    if (tecla == u'-') tecla = QChar();
    AnularEnter(f, tecla);
  };
  LigarPropriedades(*this);
}

void TMovVenRes::TratarTecla(int& tecla, Qt::KeyboardModifiers estado) {
  if (tecla == Qt::Key_Minus) {
    tecla = 0;
    ExcluirItem();
    return;
  }
  if (TeclaEnter(tecla) && ControleAtivo(*this) == eCodBar && eCodBar->text().trimmed().isEmpty()) {
    tecla = 0;
    Gravar();
    return;
  }
  TratarTeclasFormulario(*this, tecla, estado);
}

void TMovVenRes::InformarMesa() {
  eNumMes->setText(NumeroMesa(eNumMes->text()));
  if (eNumMes->text().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao informar Mesa"), QStringLiteral("Nenhuma mesa foi informada"), 1, 1);
    return;
  }
  vAbrirMesa = false;
  if (VendaAbertaDaMesa(eNumMes->text()) == 0) {
    if (ExibirMensagem(QStringLiteral("Abrindo Mesa"), QStringLiteral("A mesa informada não está aberta|Deseja Abrir"),
                       2, 2) != 1) {
      Close();
      return;
    }
    vAbrirMesa = true;
  }
  eCodBar->setFocus();
}

void TMovVenRes::ReferenciaAlterada() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, mer, uni, coalesce(valven, 0) from mercador where codbar = $1 order by cod limit 1"),
      {eCodBar->text().trimmed()});
  if (r.Linhas() == 0) {
    vCodMer.clear();
    eMer->clear();
    eUni->clear();
    eValUni->clear();
    return;
  }
  vCodMer = TextoEm(r, 0, 0);
  eMer->setText(TextoEm(r, 0, 1));
  eUni->setText(TextoEm(r, 0, 2));
  eValUni->setText(FormatoNDecimal(DecimalEm(r, 0, 3), 6));
}

void TMovVenRes::CalcularTotal() {
  long double quantidade = 0, valor = 0;
  if (LerNumeroLongo(eQua->text(), quantidade) && LerNumeroLongo(eValUni->text(), valor))
    eValTot->setText(Formato6n(quantidade * valor));
  else
    eValTot->clear();
}

int TMovVenRes::ItensLancados() const {
  int n = 0;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (!Celula(sgIte, l, 0).isEmpty()) ++n;
  return n;
}

void TMovVenRes::Inserir() {
  if (eValTot->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao inserir Item"), QStringLiteral("Quantidade ou Valor Incorreto"), 1, 1);
    eQua->setFocus();
    return;
  }
  if (vCodMer.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao inserir Item"), QStringLiteral("Mercadoria não encontrada"), 1, 1);
    return;
  }
  int linha = sgIte->rowCount() - 1;
  if (linha < 0 || !Celula(sgIte, linha, 0).isEmpty()) sgIte->insertRow(++linha);
  const QString valores[] = {vCodMer,     eCodBar->text().trimmed(), eMer->text(),  eUni->text(),
                             eQua->text(), eValUni->text(),          eValTot->text()};
  for (int c = 0; c < 7; ++c) DefinirCelula(sgIte, linha, c, valores[c]);
  sgIte->setCurrentCell(linha, 1);
  for (QLineEdit* e : {eCodBar, eMer, eUni, eQua, eValUni, eValTot}) e->clear();
  eCodBar->setFocus();
}

void TMovVenRes::ExcluirItem() {
  const int ultima = sgIte->rowCount() - 1;
  if (ultima < 0) return;
  for (int c = 0; c < sgIte->columnCount(); ++c) DefinirCelula(sgIte, ultima, c, QString());
  if (ultima > 0) sgIte->removeRow(ultima);
}

void TMovVenRes::Gravar() {
  if (ItensLancados() == 0) return;
  QList<ItemMesa> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (!Celula(sgIte, l, 0).isEmpty())
      itens << ItemMesa{Celula(sgIte, l, 0), ConverterMoeda(Celula(sgIte, l, 4)), ConverterMoeda(Celula(sgIte, l, 5))};
  // A refused order stays on the screen, so nothing typed is lost.
  if (LancarPedidoMesa(NumeroMesa(eNumMes->text()), vAbrirMesa, itens)) Close();
}
