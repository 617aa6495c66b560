#include "finance/receivables/movindcob.h"

#include <QApplication>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <algorithm>

#include "business/configuracao.h"
#include "business/grade_celulas.h"
#include "business/juros.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/grades.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movindcob.h"

namespace {

QString ValorIndCob(const Decimal& v, int largura) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}

}  // namespace

TmovIndCob::TmovIndCob(QWidget* dono) : TForm(dono) {
  Ui::TmovIndCob ui;
  ui.setupUi(this);
  eCodRec = ui.eCodRec;
  eNumPar = ui.eNumPar;
  eCodFor = ui.eCodFor;
  eFor = ui.eFor;
  eTotGer = ui.eTotGer;
  eQua = ui.eQua;
  eTaxCob = ui.eTaxCob;
  sg = ui.sg;
  bExcIte = ui.bExcIte;
  bApl = ui.bApl;
  BitBtn3 = ui.BitBtn3;
  BitBtn1 = ui.BitBtn1;
  bTaxCob = ui.bTaxCob;
  BitBtn2 = ui.BitBtn2;
  pTaxCob = ui.pTaxCob;
  KeyPreview = true;
  eCodFor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), eCodFor));

  const bool taxa = OpcoesReceber.UsarTaxaCobranca;
  const char* const titulos[] = {"", "", "Receber", "Parc", "Cód", "Cliente", "Vencimento",
                                 "$ Parcela", "$ Juro", "$ Tx Cob", "  $ Total"};
  for (int c = 0; c < 11; ++c)
    DefinirTitulo(sg, c, c == cTax && !taxa ? QString() : QString::fromUtf8(titulos[c]));
  // Widths in letters of the grid's font.
  const int m = QFontMetrics(sg->font()).horizontalAdvance(u'M');
  const int letras[] = {0, 0, 7, 4, 0, 25, 10, 9, 6, 6, 9};
  sg->setColumnWidth(cMarca, 10);
  for (int c = cRec; c <= cTot; ++c) sg->setColumnWidth(c, letras[c] * m + 2);
  sg->setColumnHidden(cCod, true);
  sg->setColumnHidden(cCodCli, true);
  bTaxCob->setVisible(taxa);

  connect(eCodFor, &QLineEdit::textChanged, this,
          [this] { BuscarDescricaoCodigo(QStringLiteral("Forneced"), QStringLiteral("cod"), eCodFor, QStringLiteral("Fan")); });
  connect(bExcIte, &QPushButton::clicked, this, [this] { ExcluirParcela(); });
  connect(bApl, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { ConsultarCobrador(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ExcluirCobrador(); });
  connect(bTaxCob, &QPushButton::clicked, this, [this] { TaxaCobranca(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Imprimir(); });
  const auto fecharPainel = [this](int resultado) {
    if (auto* f = qobject_cast<TForm*>(pTaxCob->window())) f->SetModalResult(resultado);
  };
  connect(ui.bConTaxCob, &QPushButton::clicked, pTaxCob, [fecharPainel] { fecharPainel(mrOk); });
  connect(ui.bCanTaxCob, &QPushButton::clicked, pTaxCob, [fecharPainel] { fecharPainel(mrCancel); });

  OnShow = [this](TForm&) {
    if (vCodCon.isEmpty()) return;
    for (const QString& numero : vNumPar.split(u'|', Qt::SkipEmptyParts)) {
      eCodRec->setText(vCodCon);
      eNumPar->setText(numero);
      Adicionar();
    }
  };
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TratarTecla(tecla)) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [this](TForm& f, QChar& c) {
    if (c == u'-') {
      c = QChar();
      ExcluirParcela();
      return;
    }
    AnularEnter(f, c);
  };
  PrepararFormulario(*this);
}

bool TmovIndCob::TratarTecla(int tecla) {
  if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
  QWidget* foco = QApplication::focusWidget();
  if (foco == eNumPar) {
    Adicionar();
    return true;
  }
  if (foco == eCodRec && eCodRec->text().trimmed().isEmpty()) {
    eCodFor->setFocus();
    return true;
  }
  return false;
}

QString TmovIndCob::ConsultaParcelas(const QString& condicao) const {
  const bool taxa = OpcoesReceber.UsarTaxaCobranca;
  return QStringLiteral("select parrec.cod, parrec.datven, coalesce(parrec.vlrpag, 0), receber.codcli, cliente.fan, "
                        "coalesce(parrec.pag, 0), parrec.codrec, parrec.numpar") +
         (taxa ? QStringLiteral(", coalesce(cobparrec.valcob, 0)") : QString()) +
         QStringLiteral(" from receber left join parrec on receber.cod = parrec.codrec "
                        "left join cliente on cliente.cod = receber.codcli ") +
         (taxa ? QStringLiteral("left join cobparrec on cobparrec.codparrec = parrec.cod ") : QString()) +
         QStringLiteral("where ") + condicao + QStringLiteral(" order by parrec.cod");
}

void TmovIndCob::Adicionar() {
  eCodRec->setFocus();
  sg->setCurrentCell(sg->rowCount() - 1, cRec);
  const QString texto = eCodRec->text().trimmed();
  int codRec = 0;
  if (!LerInteiro(texto, codRec))
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), texto, ValorEsperado::Inteiro);
  Listar(ExecutarMeu(ConsultaParcelas(QStringLiteral("receber.cod = $1 and parrec.numpar = $2")),
                     {codRec, eNumPar->text().trimmed()}));
  eCodRec->clear();
  eNumPar->clear();
}

int TmovIndCob::LinhaDaParcela(const QString& cod) const {
  for (int i = 0; i < sg->rowCount(); ++i)
    if (Celula(sg, i, cCod) == cod) return i;
  return -1;
}

bool TmovIndCob::TemParcela() const {
  for (int i = 0; i < sg->rowCount(); ++i)
    if (!Celula(sg, i, cCod).isEmpty()) return true;
  return false;
}

int TmovIndCob::LinhaAtual() const { return std::max(0, sg->currentRow()); }

Decimal TmovIndCob::TotalGeral() const { return ConverterMoeda(eTotGer->text()); }

void TmovIndCob::MostrarTotalGeral(const Decimal& v) { eTotGer->setText(ValorIndCob(v, 9)); }

void TmovIndCob::EsvaziarLista() {
  sg->clearContents();
  sg->setRowCount(1);
}

void TmovIndCob::PreencherLinha(int linha, const ResultadoPg& r, int i, const Decimal& juro, const Decimal& taxa) {
  const QDate venc = QDate::fromString(TextoEm(r, i, 1), Qt::ISODate);
  const Decimal valor = DecimalEm(r, i, 2);
  const QStringList celulas = {QString(),
                               TextoEm(r, i, 0),
                               TextoEm(r, i, 6),
                               TextoEm(r, i, 7),
                               TextoEm(r, i, 3),
                               TextoEm(r, i, 4),
                               venc.toString(QStringLiteral("dd/MM/yyyy")),
                               ValorIndCob(valor, 9),
                               ValorIndCob(juro, 6),
                               OpcoesReceber.UsarTaxaCobranca ? ValorIndCob(taxa, 6) : QString(),
                               ValorIndCob(valor + juro + taxa, 9)};
  for (int c = 0; c < celulas.size(); ++c) DefinirCelula(sg, linha, c, celulas[c]);
}

// Each row of the query joins the list; a received instalment stops the
// listing, and one already listed only has its fee brought up to date.
void TmovIndCob::Listar(const ResultadoPg& r) {
  const bool usaTaxa = OpcoesReceber.UsarTaxaCobranca;
  const QDate hoje = Relogio::Hoje();
  for (int i = 0; i < r.Linhas(); ++i) {
    if (InteiroEm(r, i, 5) == 1) {
      ExibirMensagem(QStringLiteral("Erro ao inserir parcela"), QStringLiteral("Parcela já paga"), 1, 1);
      return;
    }
    const QDate venc = QDate::fromString(TextoEm(r, i, 1), Qt::ISODate);
    const Decimal valor = DecimalEm(r, i, 2);
    const Decimal juro = CalcularJuros(DiasCarencia[0], venc, hoje, valor, TaxaJuroMesConfigurada(),
                                       TaxaMultaConfigurada(), Decimal());
    const Decimal taxa = usaTaxa ? DecimalEm(r, i, 8) : Decimal();
    const int listada = LinhaDaParcela(TextoEm(r, i, 0));
    if (listada >= 0) {
      if (usaTaxa) {
        const Decimal anterior = ConverterMoeda(Celula(sg, listada, cTax));
        DefinirCelula(sg, listada, cTax, ValorIndCob(taxa, 6));
        DefinirCelula(sg, listada, cTot, ValorIndCob(valor + juro + taxa, 9));
        MostrarTotalGeral(TotalGeral() + taxa - anterior);
      }
      return;
    }
    const bool primeiraVazia = sg->rowCount() == 1 && Celula(sg, 0, cCod).isEmpty();
    if (!primeiraVazia) sg->setRowCount(sg->rowCount() + 1);
    PreencherLinha(sg->rowCount() - 1, r, i, juro, taxa);
    MostrarTotalGeral(TotalGeral() + valor + juro + taxa);
  }
  eQua->setText(QString::asprintf("%4d", sg->rowCount()));
}

void TmovIndCob::ExcluirParcela() {
  const int l = LinhaAtual();
  if (ExibirMensagem(QStringLiteral("Exclusão de parcela da lista."),
                     QStringLiteral("Deseja realmente excluir a parcela ") + Celula(sg, l, cPar) +
                         QStringLiteral(" da lista?"),
                     2, 2) != 1)
    return;
  if (sg->rowCount() == 1)
    EsvaziarLista();
  else
    ExcluirLinhaGrade(l, sg);
}

// Every listed instalment takes the typed collector, in one transaction; an
// empty collector takes the collector away from all of them.
void TmovIndCob::Aplicar() {
  if (!TemParcela()) return;
  const QString cobrador = eCodFor->text().trimmed();
  const QVariant valor = cobrador.isEmpty() ? QVariant() : QVariant(cobrador.toLongLong());
  TransacaoGuarda transacao;
  for (int i = 0; i < sg->rowCount(); ++i) {
    const QString cod = Celula(sg, i, cCod);
    if (!cod.isEmpty())
      ExecutarMeu(QStringLiteral("update parrec set codcob = $1 where cod = $2"), {valor, cod.toInt()});
  }
  transacao.Confirmar();
}

void TmovIndCob::ConsultarCobrador() {
  const QString cobrador = eCodFor->text().trimmed();
  if (cobrador.isEmpty()) {
    ExibirMensagem(QStringLiteral("Cobrador não informado"), QStringLiteral(" Informe qual cobrador quer consultar"), 1, 1);
    return;
  }
  eTotGer->clear();
  EsvaziarLista();
  Listar(ExecutarMeu(ConsultaParcelas(QStringLiteral("parrec.codcob = $1 and coalesce(parrec.pag, 0) = 0")),
                     {cobrador.toLongLong()}));
}

void TmovIndCob::ExcluirCobrador() {
  if (!TemParcela()) {
    ExibirMensagem(QStringLiteral("Erro ao excluir cobrador(a)."), QStringLiteral("Não há nenhuma parcela selecionada."),
                   1, 1);
    return;
  }
  const int l = LinhaAtual();
  if (ExibirMensagem(QStringLiteral("Exclusão de cobrador(a)"),
                     QStringLiteral("Deseja realmente excluir o(a) cobrador(a) da parcela ") + Celula(sg, l, cPar) +
                         u'?',
                     2, 2) != 1)
    return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("update parrec set codcob = null where cod = $1 "
                                                   "and coalesce(codcob, 0) <> 0"),
                                    {Celula(sg, l, cCod).toInt()});
  if (r.Afetadas() == 0)
    ExibirMensagem(QStringLiteral("Erro ao excluir cobrador(a)."),
                   QStringLiteral("A parcela selecionada não possui cobrador(a)."), 1, 1);
}

void TmovIndCob::TaxaCobranca() {
  const int l = LinhaAtual();
  const QString cod = Celula(sg, l, cCod);
  const ResultadoPg r =
      cod.isEmpty() ? ResultadoPg()
                    : ExecutarMeu(QStringLiteral("select 1 from parrec where cod = $1 and coalesce(codcob, 0) <> 0"),
                                  {cod.toInt()});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Cobrador(a) não informado"),
                   QStringLiteral("Para informar a taxa de cobrança e necessário ter definido a cobradora"), 1, 1);
    eCodFor->setFocus();
    return;
  }
  if (ExibirPainelModal(pTaxCob, QStringLiteral("Taxa de Cobrança"), QStringLiteral("fTaxCob")) != mrOk) return;
  if (eTaxCob->text().trimmed().isEmpty()) return;
  const QString taxa = ConverterMoeda(eTaxCob->text()).TextoSimples();
  {
    TransacaoGuarda transacao;
    const ResultadoPg u = ExecutarMeu(
        QStringLiteral("update cobparrec set valcob = $1::numeric where codparrec = $2"), {taxa, cod.toInt()});
    if (u.Afetadas() == 0)
      ExecutarMeu(QStringLiteral("insert into cobparrec (codparrec, valcob) values ($1, $2::numeric)"),
                  {cod.toInt(), taxa});
    transacao.Confirmar();
  }
  eCodRec->setText(Celula(sg, l, cRec));
  eNumPar->setText(Celula(sg, l, cPar));
  Adicionar();
}
