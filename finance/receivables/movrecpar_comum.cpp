#include "finance/receivables/movrecpar_comum.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "finance/receivables/celulas_recebimento.h"
#include "finance/receivables/movrecpar_cheques.h"
#include "business/sql_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

bool DataValidaComumRec(const QString& t) {
  return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
}

}  // namespace

TmovRecParComum::TmovRecParComum(QWidget* dono) : TForm(dono) { KeyPreview = true; }

void TmovRecParComum::LigarControlesComuns() {
  eDatPgto->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  PrepararGradeValoresRec(sgValPag);
  PrepararGradeChequesRec(sgChe);
  const QString mascaraData = QStringLiteral("00/00/0000;_");
  MascararColunasRec(sgValPag, {{9, mascaraData}});
  MascararColunasRec(sgChe, {{6, mascaraData}});
  for (const char* nome : {"eValJur_n1", "eValPag_n1", "eDatNovPen_n1", "eCodBan_n1", "eValChe_n1", "eDatPre_n1"})
    AuxiliarOculto(nome);
  connect(bConcluir, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(sgValPag, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!editandoGrade_) sgValPagSetEditText(i->column(), i->row());
  });
  connect(sgChe, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!editandoGrade_) sgCheSetEditText(i->column(), i->row());
  });
  Timer2 = new QTimer(this);
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, [this] { ReformatarCelula(); });
  Timer2->start();
}

QDate TmovRecParComum::DataPagamento() const {
  return QDate::fromString(eDatPgto->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TmovRecParComum::AplicarGrade(const ResultadoGradeRec& r) {
  vlr = r.vlr;
  VlrTotJur = r.vlrTotJur;
  vTravarJuro = r.travarJuro;
  vCliente = r.cliente;
  editandoGrade_ = true;
  for (int i = 0; i < sgValPag->rowCount(); ++i)
    if (QTableWidgetItem* item = sgValPag->item(i, 5))
      item->setFlags(vTravarJuro ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
  editandoGrade_ = false;
  PintarColunasRec(sgValPag, {5, 7, 9}, vTravarJuro ? QList<int>{5} : QList<int>{});
  eTot->setText(FormatoValorRec(r.totalCobrado, 9));
  eTotOri->setText(FormatoValorRec(r.vlr, 9));
  AtualizarRodape();
}

void TmovRecParComum::sgValPagSetEditText(int coluna, int linha) {
  editandoGrade_ = true;
  if (!(coluna == 0 && linha == 0)) {
    ColAtu = coluna;
    RowAtu = linha;
    EditarGradeValoresRec(sgValPag, linha, coluna);
  }
  editandoGrade_ = false;
  AtualizarRodape();
}

void TmovRecParComum::sgCheSetEditText(int coluna, int linha) {
  editandoGrade_ = true;
  if (coluna == 0) {
    const QString texto = Celula(sgChe, linha, 0);
    if (LerCmc7ChequeRec(sgChe, linha, texto)) FocarCelula(sgChe, linha, 5);
    DefinirCelula(sgChe, linha, 1, NomeBancoChequeRec(Celula(sgChe, linha, 0)));
  }
  editandoGrade_ = false;
  if (coluna == 5) ChequesAlterados();
}

void TmovRecParComum::ChequesAlterados() {}

Decimal TmovRecParComum::TotalCheques() const { return SomarChequesRec(sgChe); }

void TmovRecParComum::FocarCelula(QTableWidget* g, int linha, int coluna) {
  g->setFocus();
  g->setCurrentCell(linha, coluna);
}

// Values typed leave their cell formatted as the column shows them.
void TmovRecParComum::ReformatarCelula() {
  if (sgValPag->viewport()->isAncestorOf(QApplication::focusWidget())) return;   // still typing
  if ((ColAtu == 5 || ColAtu == 7) && RowAtu < sgValPag->rowCount() &&
      (sgValPag->currentColumn() != ColAtu || sgValPag->currentRow() != RowAtu)) {
    const QString atual = Celula(sgValPag, RowAtu, ColAtu);
    const QString formatado = FormatoValorRec(ConverterMoeda(atual), ColAtu == 5 ? 8 : 10);
    editandoGrade_ = true;
    if (!atual.trimmed().isEmpty() && atual != formatado) DefinirCelula(sgValPag, RowAtu, ColAtu, formatado);
    editandoGrade_ = false;
    ColAtu = sgValPag->currentColumn();
    RowAtu = sgValPag->currentRow();
  }
}

QString TmovRecParComum::ConferirLinhasValores(Decimal& somaDiferencas) {
  somaDiferencas = Decimal();
  editandoGrade_ = true;
  QString recusa;
  for (int i = 0; i < sgValPag->rowCount() && recusa.isEmpty(); ++i) {
    const Decimal dif = ConverterMoeda(Celula(sgValPag, i, 8));
    if (dif > Decimal()) DefinirCelula(sgValPag, i, 9, QString());
    const QString nova = Celula(sgValPag, i, 9).trimmed();
    if (!nova.isEmpty() && !DataValidaComumRec(nova))
      recusa = QStringLiteral("Existe data da nova pendência inválido");
    else if (nova.isEmpty())
      somaDiferencas += dif < Decimal() ? -dif : dif;
  }
  editandoGrade_ = false;
  return recusa;
}

QString TmovRecParComum::ConferirLinhasCheques(int limite, bool exigirContaCheques, bool contaChequesVazia,
                                               bool reescreverValor) {
  for (int i = 0; i < sgChe->rowCount(); ++i) {
    const QString codigo = Celula(sgChe, i, 0).trimmed();
    int cod = 0;
    const bool codigoInteiro = LerInteiro(codigo, cod);
    if (!codigoInteiro || cod < limite) {
      int n = 0;
      if (!codigoInteiro) return QStringLiteral("Existe cheque com código do banco inválido");
      if (!LerInteiro(Celula(sgChe, i, 2).trimmed(), n)) return QStringLiteral("Existe cheque com agência inválida");
      if (exigirContaCheques && contaChequesVazia) return QStringLiteral("Não foi informada a conta movimentada pelos cheques");
      if (!LerInteiro(Celula(sgChe, i, 4).trimmed(), n)) return QStringLiteral("Existe cheque com número inválido");
    }
    if (!DataValidaComumRec(Celula(sgChe, i, 6))) return QStringLiteral("Existe cheque com pré-datado inválido");
    long double valor = 0;
    if (!LerNumeroLongo(Celula(sgChe, i, 5), valor)) return QStringLiteral("Existe cheque com valor inválido");
    if (reescreverValor) DefinirCelula(sgChe, i, 5, QStringLiteral("%1").arg(FormatoF2(valor), 9));
    if (valor <= 0) return QStringLiteral("Existe cheque com valor menor ou igual a zero");
  }
  return QString();
}

bool TmovRecParComum::Recusar(const QString& texto) {
  ExibirMensagem(QStringLiteral("Não pode confirmar"), texto, 1, 1);
  return false;
}

ContaRecebimentoRec LerContaRecebimentoRec(const QString& codigo) {
  ContaRecebimentoRec c;
  bool numero = false;
  const int cod = codigo.trimmed().toInt(&numero);
  if (!numero) return c;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cc.codban, cc.cc, b.ban, cc.codcat, k.cat, cc.age, k.raz, coalesce(cc.ativo, 1) "
                     "from cc left join banco b on b.cod = cc.codban left join categori k on k.cod = cc.codcat "
                     "where cc.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return c;
  c.existe = true;
  c.codBan = TextoEm(r, 0, 0);
  c.cc = TextoEm(r, 0, 1);
  c.ban = TextoEm(r, 0, 2);
  c.codCat = TextoEm(r, 0, 3);
  c.cat = TextoEm(r, 0, 4);
  c.age = TextoEm(r, 0, 5);
  c.raz = TextoEm(r, 0, 6);
  c.ativa = InteiroEm(r, 0, 7) != 0;
  return c;
}

bool PodeMovimentarContaRec(const QString& codigo) {
  return VerificarPermissao(QStringLiteral("Mov-") + codigo.trimmed(), QStringLiteral("CadCc"));
}

void TmovRecParComum::InstalarTeclas() {
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool tab = tecla == Qt::Key_Tab && tabComoEnterNosCheques_ && estado == Qt::NoModifier;
    if (TeclaNasGrades(tecla, QApplication::focusWidget()) || (tab && EnterNosCheques(QApplication::focusWidget()))) {
      tecla = 0;
      return;
    }
    if (enter && !(estado & Qt::ShiftModifier) && TratarEnter(QApplication::focusWidget())) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = AnularEnter;
}

bool TmovRecParComum::EnterNosCheques(QWidget* foco) {
  if (!foco || (foco != sgChe && !sgChe->isAncestorOf(foco))) return false;
  const int linha = sgChe->currentRow(), coluna = sgChe->currentColumn();
  if (coluna >= 7 && linha == sgChe->rowCount() - 1)
    ChequeEnterNoFim();
  else if (coluna >= 7)
    FocarCelula(sgChe, linha + 1, 0);
  else
    FocarCelula(sgChe, linha, coluna == 0 ? 2 : coluna + 1);
  return true;
}

void TmovRecParComum::LigarBotoesCheques(QPushButton* excluir, QPushButton* carregar) {
  connect(excluir, &QPushButton::clicked, this, [this] {
    const int linha = std::max(0, sgChe->currentRow());
    for (int c = 0; c < sgChe->columnCount(); ++c) DefinirCelula(sgChe, linha, c, QString());
    if (sgChe->rowCount() > 1) sgChe->removeRow(linha);
    ChequesAlterados();
  });
  connect(carregar, &QPushButton::clicked, this, [this] {
    CarregarGradeArquivo(sgChe, ArquivoChequesUsuarioRec());
    ChequesAlterados();
  });
}

// The hidden edits the field aids open on, one per editable column, named
// for it.
QLineEdit* TmovRecParComum::AuxiliarOculto(const char* nome) {
  if (auto* e = findChild<QLineEdit*>(QLatin1String(nome), Qt::FindDirectChildrenOnly)) return e;
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(nome));
  e->hide();
  return e;
}

bool TmovRecParComum::TeclaNasGrades(int tecla, QWidget* foco) {
  if (tecla == Qt::Key_F3) {
    const auto noValor = [&](int c) {
      return c == 5 ? AuxiliarOculto("eValJur_n1") : c == 7 ? AuxiliarOculto("eValPag_n1")
                                                 : c == 9 ? AuxiliarOculto("eDatNovPen_n1")
                                                          : nullptr;
    };
    const auto noCheque = [&](int c) {
      return c == 0 ? AuxiliarOculto("eCodBan_n1") : c == 5 ? AuxiliarOculto("eValChe_n1")
                                                   : c == 6 ? AuxiliarOculto("eDatPre_n1")
                                                            : nullptr;
    };
    QTableWidgetItem* item = sgValPag->currentItem();
    const bool editavel = item && (item->flags() & Qt::ItemIsEditable);
    return AuxiliarCelulaGrade(sgValPag, foco, editavel ? noValor(sgValPag->currentColumn()) : nullptr) ||
           AuxiliarCelulaGrade(sgChe, foco, noCheque(sgChe->currentColumn()));
  }
  return SetaCelulaRec(sgValPag, foco, tecla) || SetaCelulaRec(sgChe, foco, tecla);
}
