// What the product register's list shows: the brand and section filter,
// the change marks of the cost, and the tab of prices by quantity sold.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "masterdata/products/cadmer.h"

namespace {
// Rows of products whose cost changed are drawn in red while the marks
// show; the selected cell of the focused list keeps the highlight text.
class MarcasAlteracaoCadMer : public QStyledItemDelegate {
public:
  MarcasAlteracaoCadMer(tcadMer& form, QObject* pai) : QStyledItemDelegate(pai), form_(form) {}

protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const bool selecionadaComFoco =
        (opcao->state & QStyle::State_Selected) && (opcao->state & QStyle::State_HasFocus);
    if (!selecionadaComFoco && form_.LinhaMarcada(indice.row()))
      opcao->palette.setColor(QPalette::Text, Qt::red);
  }

private:
  tcadMer& form_;
};

}  // namespace

// Confirmar and Cancelar of a panel shown as a dialog end it.
void tcadMer::LigarBotoesPainel(const char* painel, const char* confirmar, const char* cancelar) {
  Componente<QWidget>(this, QString::fromLatin1(painel));   // the panel must be there
  ::LigarBotoesPainel(Componente<QPushButton>(this, QString::fromLatin1(confirmar)),
                      Componente<QPushButton>(this, QString::fromLatin1(cancelar)));
}

// The name beside a typed code (supplier, brand, section).
void tcadMer::MostrarNomeDoCodigo(const char* edit, const char* rotulo, const char* sql) {
  // Found now: while the panel is lent to its dialog it is not under the form.
  auto* e = Componente<QLineEdit>(this, QString::fromLatin1(edit));
  auto* nome = Componente<QLabel>(this, QString::fromLatin1(rotulo));
  connect(e, &QLineEdit::editingFinished, this, [e, nome, sql] {
    const ResultadoPg r = ExecutarMeu(QString::fromLatin1(sql), {ConverterInteiro(e->text())});
    nome->setText(r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
  });
}

bool tcadMer::LinhaMarcada(int linha) const {
  const auto* item = Componente<QAction>(this, QStringLiteral("ExibirMarcasAlteracao1"));
  const TField* marca = p->Active() ? p->FindField(QStringLiteral("DatAltValCus")) : nullptr;
  if (!item || !item->isChecked() || !marca) return false;
  return !p->ValorNaLinhaDaGrade(DBGrid1->Modelo()->RecNoDaLinha(linha), marca).isNull();
}

void tcadMer::FiltrarClick() {
  if (ExibirPainelModal(Componente<QWidget>(this, QStringLiteral("pFil")), QStringLiteral("Filtrar"),
                        QStringLiteral("fFilMer")) != mrOk)
    return;
  vFilCodMar = ConverterInteiro(Componente<QLineEdit>(this, QStringLiteral("eCodMarFil"))->text());
  vFilCodSecMer = ConverterInteiro(Componente<QLineEdit>(this, QStringLiteral("eCodSecFil"))->text());
  AtivouFiltro = true;
  AtualizarLista();
}

void tcadMer::RemoverFiltroClick() {
  AtivouFiltro = false;
  AtualizarLista();
}

void tcadMer::ExibirMarcasAlteracaoClick() { DBGrid1->viewport()->update(); }

void tcadMer::TirarMarcasAlteracaoClick() {
  if (ExibirMensagem(QStringLiteral("Tirar marca de Alteração"),
                     QStringLiteral("Confirmar tirar marca de Alteração do Valor de Custo?"), 2, 2) != 1)
    return;
  ExecutarMeu(QStringLiteral("update mercador set DatAltValCus = null"));
  AtualizarLista();
  DBGrid1->viewport()->update();
}

void tcadMer::PrecoQuantidadeVendidaClick() {
  const auto* item = Componente<QAction>(this, QStringLiteral("PrecoQuantidadeVendida1"));
  MostrarAba(Componente<QWidget>(this, QStringLiteral("tsPreQua")), QStringLiteral("Preço/ qtd. Vendida"),
             item->isChecked());
  AtualizarPrecosQuantidade();
}

void tcadMer::AtualizarPrecosQuantidade() {
  if (pc->indexOf(Componente<QWidget>(this, QStringLiteral("tsPreQua"))) < 0) return;
  qPreQua->Close();
  qPreQua->SetParam(QStringLiteral("ref"), ReferenciaAtual());
  qPreQua->Open();
}

void tcadMer::InserirPrecoQuantidadeClick() {
  if (ReferenciaAtual().isEmpty()) return;
  auto* qtde = Componente<QLineEdit>(this, QStringLiteral("eQuaPreQua"));
  auto* valor = Componente<QLineEdit>(this, QStringLiteral("eValPreQua"));
  qtde->clear();
  valor->clear();
  if (ExibirPainelModal(Componente<QWidget>(this, QStringLiteral("pPreQuaVen")),
                        QStringLiteral("Preço por Quantidade Venda"), QStringLiteral("fPreQuaVen")) != mrOk)
    return;
  if (qtde->text().trimmed().isEmpty() || valor->text().trimmed().isEmpty()) return;
  const QVariantList valores{ReferenciaAtual(), QVariant::fromValue(ConverterMoeda(qtde->text())),
                             QVariant::fromValue(ConverterMoeda(valor->text()))};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update preporquaven set valven = $3 where codbar = $1 and quaven = $2 returning cod"), valores);
  if (!r.Linhas())
    ExecutarMeu(QStringLiteral("insert into preporquaven (codbar, quaven, valven) values ($1, $2, $3)"), valores);
  AtualizarPrecosQuantidade();
}

void tcadMer::ExcluirPrecoQuantidadeClick() {
  if (!qPreQua->Active() || qPreQua->IsEmpty()) return;
  ExecutarMeu(QStringLiteral("delete from preporquaven where cod = $1"),
              {qPreQua->FieldByName(QStringLiteral("cod"))->AsInteger()});
  AtualizarPrecosQuantidade();
}

void tcadMer::PrepararExibicao() {
  DBGrid1->setItemDelegate(new MarcasAlteracaoCadMer(*this, DBGrid1));
  for (const char* nome : {"ExibirMarcasAlteracao1", "PrecoQuantidadeVendida1"})
    Componente<QAction>(this, QString::fromLatin1(nome))->setCheckable(true);
  LigarBotoesPainel("pFil", "bConFil", "bCanFil");
  LigarBotoesPainel("pPreQuaVen", "bConPreQua", "bCanPreQua");
  MostrarNomeDoCodigo("eCodMarFil", "lMarFil", "select mar from marca where cod = $1");
  MostrarNomeDoCodigo("eCodSecFil", "lSecFil", "select secmer from secmer where cod = $1");
  qPreQua->SQL << QStringLiteral("select cod, codbar, quaven, valven from preporquaven where codbar = :ref order by quaven");
  qPreQua->setTag(1);
  qPreQua->AfterOpen = [](TDataSet& q) {
    for (const char* oculto : {"cod", "codbar"}) q.FieldByName(QString::fromLatin1(oculto))->Visible = false;
    TField* quantidade = q.FieldByName(QStringLiteral("quaven"));
    quantidade->DisplayLabel = QStringLiteral("Quantidade");
    TField* valor = q.FieldByName(QStringLiteral("valven"));
    valor->DisplayLabel = QStringLiteral("Vlr. Venda");
    valor->DisplayFormat = QStringLiteral("###,##0.00");
  };
  connect(this, &tcadMer::produtoMudou, this, [this] { AtualizarPrecosQuantidade(); });
  connect(Componente<QPushButton>(this, QStringLiteral("bInsPreQua")), &QPushButton::clicked, this,
          [this] { InserirPrecoQuantidadeClick(); });
  connect(Componente<QPushButton>(this, QStringLiteral("bExcPreQua")), &QPushButton::clicked, this,
          [this] { ExcluirPrecoQuantidadeClick(); });
}
