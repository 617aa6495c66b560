#include "sales/documents/estorno_consignado_painel.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

#include "business/sql_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "sales/documents/estorno_consignado.h"

namespace {

QString N2Estorno(const Decimal& d) { return FormatoNDecimal(d); }

QTableWidget* TabelaEstorno(QWidget* dono, const char* nome, const QStringList& titulos,
                            const std::vector<QStringList>& linhas) {
  auto* t = new QTableWidget(static_cast<int>(linhas.size()), static_cast<int>(titulos.size()), dono);
  t->setObjectName(QLatin1String(nome));
  t->setHorizontalHeaderLabels(titulos);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (size_t l = 0; l < linhas.size(); ++l)
    for (int c = 0; c < linhas[l].size(); ++c)
      t->setItem(static_cast<int>(l), c, new QTableWidgetItem(linhas[l][c]));
  return t;
}

QLineEdit* TotalEstorno(QWidget* dono, const char* nome, const Decimal& valor) {
  auto* e = new QLineEdit(FormatoNDecimal(valor, 9), dono);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(true);
  return e;
}

void LinhaRotuloEstorno(QGridLayout* g, int linha, const QString& rotulo, const QString& valor, QWidget* dono) {
  g->addWidget(new QLabel(rotulo, dono), linha, 0);
  g->addWidget(new QLabel(valor, dono), linha, 1);
}

QGroupBox* GrupoDocumentoEstorno(const PainelEstorno& p, QWidget* dono) {
  auto* grupo = new QGroupBox(p.VenCon ? QStringLiteral("Informações da venda") : QStringLiteral("Informações da compra"),
                              dono);
  auto* g = new QGridLayout(grupo);
  LinhaRotuloEstorno(g, 0, QStringLiteral("Código:"), p.CodDocumento ? QString::number(p.CodDocumento) : QString(), grupo);
  LinhaRotuloEstorno(g, 1, QStringLiteral("Data:"), p.Dat.toString(QStringLiteral("dd/MM/yyyy")), grupo);
  LinhaRotuloEstorno(g, 2, p.VenCon ? QStringLiteral("Cliente:") : QStringLiteral("Fornecedor:"), p.Parte, grupo);
  LinhaRotuloEstorno(g, 3, QStringLiteral("Valor Bruto:"), N2Estorno(p.ValBru), grupo);
  if (p.VenCon) {
    LinhaRotuloEstorno(g, 4, QStringLiteral("Vendedor:"), p.Vendedor, grupo);
    LinhaRotuloEstorno(g, 5, QStringLiteral("Valor Líquido:"), N2Estorno(p.ValLiq), grupo);
  }
  return grupo;
}

// "Itens do consignado": the lines of movement codMovimento, shown modally
// until "Ok"; sizes and colours as the company uses them.
void MostrarLinhasMovimentoEstorno(const PainelEstorno& p, int codMovimento) {
  std::vector<QStringList> linhas;
  for (const LinhaMovimentoEstorno& l : p.LinhasMovimentos)
    if (l.Cod == codMovimento)
      linhas.push_back({l.CodBar, l.Mer, l.Tam, l.Pad, N2Estorno(l.Qua), N2Estorno(l.Val), N2Estorno(l.ValTot())});
  QFrame painel;
  painel.setObjectName(QStringLiteral("pIteCon"));
  auto* raiz = new QVBoxLayout(&painel);
  raiz->addWidget(new QLabel(QStringLiteral("Itens do consignado"), &painel));
  QTableWidget* tabela = TabelaEstorno(&painel, "tIteCon",
                                       {QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Tamanho"),
                                        QStringLiteral("Padrão"), QStringLiteral("Qtd"), QStringLiteral("Valor"),
                                        QStringLiteral("ValorTotal")},
                                       linhas);
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  tabela->setColumnHidden(2, !empresa.CadMer_Tamanho);
  tabela->setColumnHidden(3, !empresa.CadMer_Padrao);
  raiz->addWidget(tabela);
  auto* ok = new QPushButton(QStringLiteral("Ok"), &painel);
  ok->setObjectName(QStringLiteral("bOkIteCon"));
  QObject::connect(ok, &QPushButton::clicked, ok, [ok] {
    if (TForm* f = FormularioDe(ok)) f->SetModalResult(mrOk);
  });
  raiz->addWidget(ok);
  ExibirPainelModal(&painel, QStringLiteral("Itens do consignado"), QStringLiteral("pIteCon"));
}

std::vector<QStringList> LinhasDocumentoEstorno(const PainelEstorno& p) {
  std::vector<QStringList> linhas;
  for (const LinhaDocumentoEstorno& l : p.Linhas)
    linhas.push_back({l.CodBar, l.Mer, l.Tam, l.Pad, N2Estorno(l.Qua), N2Estorno(l.ValVen), N2Estorno(l.ValTot())});
  return linhas;
}

const QStringList& TitulosDocumentoEstorno() {
  static const QStringList titulos{QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Tamanho"),
                                   QStringLiteral("Padrão"),     QStringLiteral("Qtd"),     QStringLiteral("Vlr Venda"),
                                   QStringLiteral("Vlr Total")};
  return titulos;
}

void OcultarGradeEstorno(QTableWidget* t) {
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  t->setColumnHidden(2, !empresa.CadMer_Tamanho);
  t->setColumnHidden(3, !empresa.CadMer_Padrao);
}

// The document's lines, shown modally until "Ok".
void MostrarLinhasDocumentoEstorno(const PainelEstorno& p) {
  QFrame painel;
  painel.setObjectName(QStringLiteral("pIteVenGerAceCon"));
  auto* raiz = new QVBoxLayout(&painel);
  raiz->addWidget(new QLabel(p.VenCon ? QStringLiteral("Itens da venda") : QStringLiteral("Itens da compra"), &painel));
  QTableWidget* tabela = TabelaEstorno(&painel, "tIteVenGerAceCon", TitulosDocumentoEstorno(), LinhasDocumentoEstorno(p));
  OcultarGradeEstorno(tabela);
  raiz->addWidget(tabela);
  auto* ok = new QPushButton(QStringLiteral("Ok"), &painel);
  ok->setObjectName(QStringLiteral("bOkIteVenGerAceCon"));
  QObject::connect(ok, &QPushButton::clicked, ok, [ok] {
    if (TForm* f = FormularioDe(ok)) f->SetModalResult(mrOk);
  });
  raiz->addWidget(ok);
  ExibirPainelModal(&painel, QStringLiteral("Itens gerados a partir do acerto de consignado"),
                    QStringLiteral("pIteVenGerAceCon"));
}

// The panel pEstAceCon of the mode, filled from p.
QFrame* MontarPainelEstorno(const PainelEstorno& p) {
  auto* painel = new QFrame;
  painel->setObjectName(QStringLiteral("pEstAceCon"));
  auto* raiz = new QVBoxLayout(painel);
  raiz->addWidget(new QLabel(QStringLiteral("Estorno de acerto de consignado"), painel));
  raiz->addWidget(GrupoDocumentoEstorno(p, painel));
  QTableWidget* dbgPedSai = TabelaEstorno(painel, "dbgPedSai", TitulosDocumentoEstorno(), LinhasDocumentoEstorno(p));
  OcultarGradeEstorno(dbgPedSai);
  QObject::connect(dbgPedSai, &QTableWidget::cellDoubleClicked, dbgPedSai,
                   [&p](int, int) { MostrarLinhasDocumentoEstorno(p); });
  raiz->addWidget(dbgPedSai);
  auto* bExiIteVen = new QPushButton(
      p.VenCon ? QStringLiteral("Exibir produtos da venda") : QStringLiteral("Exibir produtos da compra"), painel);
  bExiIteVen->setObjectName(QStringLiteral("bExiIteVen"));
  QObject::connect(bExiIteVen, &QPushButton::clicked, bExiIteVen, [&p] { MostrarLinhasDocumentoEstorno(p); });
  raiz->addWidget(bExiIteVen);
  raiz->addWidget(new QLabel(QStringLiteral("Consignados envolvidos no acerto: Serão alterados para situação 'Pendente'"),
                             painel));
  std::vector<QStringList> movimentos;
  for (const MovimentoEstorno& m : p.Movimentos)
    movimentos.push_back({QString::number(m.Cod), m.Dat.toString(QStringLiteral("dd/MM/yyyy")), m.EntSai,
                          N2Estorno(m.QuaTot), N2Estorno(m.ValTot)});
  QTableWidget* dbgCon = TabelaEstorno(painel, "dbgCon",
                                       {QStringLiteral("Código"), QStringLiteral("Data"), QStringLiteral("Tipo"),
                                        QStringLiteral("Total Itens"), QStringLiteral("Vlr Total")},
                                       movimentos);
  dbgCon->setToolTip(QStringLiteral("Duplo clique mostra os itens do consignado selecionado."));
  QObject::connect(dbgCon, &QTableWidget::cellDoubleClicked, dbgCon, [&p](int linha) {
    if (linha >= 0 && linha < static_cast<int>(p.Movimentos.size()))
      MostrarLinhasMovimentoEstorno(p, p.Movimentos[static_cast<size_t>(linha)].Cod);
  });
  raiz->addWidget(dbgCon);
  raiz->addWidget(new QLabel(QStringLiteral("O procedimento não poderá ser desfeito."), painel));
  auto* totais = new QHBoxLayout;
  totais->addWidget(new QLabel(p.VenCon ? QStringLiteral("Vendida:") : QStringLiteral("Comprada:"), painel));
  totais->addWidget(TotalEstorno(painel, "eQuaTot", p.QuaTot));
  // In supplier mode the withdrawn pieces are the entries received.
  totais->addWidget(new QLabel(QStringLiteral("Retirada:"), painel));
  totais->addWidget(TotalEstorno(painel, "eQuaRet", p.VenCon ? p.QuaRet : p.QuaDev));
  totais->addWidget(new QLabel(QStringLiteral("Devolvida:"), painel));
  totais->addWidget(TotalEstorno(painel, "eQuaDev", p.VenCon ? p.QuaDev : p.QuaRet));
  raiz->addLayout(totais);
  auto* botoes = new QHBoxLayout;
  for (const auto& [nome, texto, resultado] :
       {std::tuple{"bConEstAceCon", QStringLiteral("Confirma"), int(mrOk)},
        std::tuple{"bCanEstAceCon", QStringLiteral("Cancelar"), int(mrCancel)}}) {
    auto* b = new QPushButton(texto, painel);
    b->setObjectName(QLatin1String(nome));
    const int r = resultado;
    QObject::connect(b, &QPushButton::clicked, b, [b, r] {
      if (TForm* f = FormularioDe(b)) f->SetModalResult(r);
    });
    botoes->addWidget(b);
  }
  raiz->addLayout(botoes);
  return painel;
}

bool PerguntarEstorno(const PainelEstorno& p) {
  return ExibirMensagemBotoes(
             QStringLiteral("Atenção!"),
             QStringLiteral("Você solicitou o estorno do acerto deste consignado. Esse processo irá excluir/alterar a ") +
                 p.Palavra() + QStringLiteral(" que foi gerada e voltar todos os consignados ") +
                 QStringLiteral("envolvidos no acerto para a situação Pendente. O procedimento não poderá ser desfeito. ") +
                 QStringLiteral("Tem certeza de que deseja estornar o acerto?"),
             2, {1, 2}, {QStringLiteral("Sim, desejo estornar"), QStringLiteral("Não desejo estornar")}) == 1;
}

}  // namespace

FimEstornoConsignado EstornarAcertoComPainel(bool venCon, int codMovimento) {
  if (!VerificarAcesso(QStringLiteral("movVenCon"))) return FimEstornoConsignado::SemDireito;
  PainelEstorno modo;
  modo.VenCon = venCon;
  if (!VerificarAcesso(QStringLiteral("CadVenCon.EstAce"))) return FimEstornoConsignado::SemDireito;
  if (!PerguntarEstorno(modo)) return FimEstornoConsignado::Abortado;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(pen, 0), coalesce(codpedsai, 0) from vencon where cod = $1"), {codMovimento});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 0) == 1) {
    ExibirMensagem(QStringLiteral("Não pode cancelar o acerto."),
                   QStringLiteral("Não foi feito nenhum acerto para este consignado."), 1, 1);
    return FimEstornoConsignado::Abortado;
  }
  const PainelEstorno p = LerPainelEstorno(venCon, InteiroEm(r, 0, 1));
  std::unique_ptr<QFrame> painel(MontarPainelEstorno(p));
  for (;;) {
    if (ExibirPainelModal(painel.get(), QStringLiteral("Estornar acerto de consignado"), QStringLiteral("pEstAceCon")) !=
        mrOk)
      return FimEstornoConsignado::Cancelado;
    bool encontrado = false;
    const QString recusa = RecusaEstornoDocumento(p, encontrado);
    if (!encontrado) return FimEstornoConsignado::Encerrado;
    if (recusa.isEmpty()) break;
    ExibirMensagem(QStringLiteral("Não pode estornar"), recusa, 1, 1);
  }
  const bool podeExcluir =
      VerificarPermissao(QStringLiteral("Exc"), venCon ? QStringLiteral("CadPedSai") : QStringLiteral("CadPedEnt"));
  return EstornarAcertoConsignado(p, podeExcluir) ? FimEstornoConsignado::Estornado : FimEstornoConsignado::Encerrado;
}
