#include "production/orders/requests/pagina_transferencias.h"

#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/etapa_cadastrada.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/grades.h"
#include "foundation/ui/paineis.h"
#include "production/orders/requests/cadpedpro.h"
#include "production/orders/requests/colunas_grade.h"
#include "production/orders/requests/entrada_itens_producao.h"
#include "production/orders/requests/transferencias_pedido.h"

namespace {

namespace ColunaItem {
constexpr int Codigo = 0, Transferencia = 1, Mercadoria = 2, Referencia = 3, Nome = 4, Unidade = 5, Quantidade = 6,
              TipoSecao = 12, Tamanho = 15, Cor = 16, NomeCor = 17, Total = 18;
}

// Widths in letters "M" plus 4 pixels; 0: hidden.
const std::vector<ColunaVisivel> TitulosItens = {
    {ColunaItem::Referencia, "Cód de Barras", 13}, {ColunaItem::Nome, "Mercadoria", 36},
    {ColunaItem::Unidade, "Uni", 2},               {ColunaItem::Quantidade, "Quant.", 6},
    {7, "Vlr Unit", 0},                            {8, "Vlr Total", 0},
    {9, "%Com", 0},                                {10, "Vlr Cust", 0},
    {11, "Vlr TotC", 0},                           {ColunaItem::Tamanho, "Tam", 3},
    {ColunaItem::Cor, "Cód", 3},                   {ColunaItem::NomeCor, "Padrão", 10},
};

// The size and colour columns only where the company uses those variants.
void PrepararGradeItens(QTableWidget* g, bool tamanho, bool cor) {
  std::vector<ColunaVisivel> colunas = TitulosItens;
  for (ColunaVisivel& c : colunas)
    if ((c.coluna == ColunaItem::Tamanho && !tamanho) ||
        ((c.coluna == ColunaItem::Cor || c.coluna == ColunaItem::NomeCor) && !cor))
      c.letras = 0;
  PrepararColunasGrade(g, ColunaItem::Total, colunas, 4);
  g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
}

void PrepararGradeTransferencias(QTableWidget* g) {
  PrepararColunasGrade(g, 5, {{1, "Data", 8}, {2, "Etapa Destino", 16}, {3, "Célula Destino", 16}, {4, "Status", 8}});
}

// A register's name by its code into the name edit; "não encontrado" when
// the code is typed and missing.
void DescreverRegistro(const QString& sql, QLineEdit* codigo, QLineEdit* nome) {
  const QString c = codigo->text().trimmed();
  if (c.isEmpty()) {
    nome->clear();
    return;
  }
  const ResultadoPg r = ExecutarMeu(sql, {c.toInt()});
  nome->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QStringLiteral("não encontrado"));
}

}  // namespace

PaginaTransferencias::PaginaTransferencias(TcadPedPro& form) : QObject(&form), form_(form) {
  PrepararGrades();
  connect(form_.gTra, &QTableWidget::currentCellChanged, this, [this] { MostrarItens(); });
  connect(form_.bInsTra, &QPushButton::clicked, this, [this] { Inserir(); });
  connect(form_.bAltTra, &QPushButton::clicked, this, [this] { Alterar(); });
  connect(form_.bExcTra, &QPushButton::clicked, this, [this] { Excluir(); });
  connect(form_.bInsIte, &QPushButton::clicked, this, [this] { InserirItens(); });
  connect(form_.bExcIte, &QPushButton::clicked, this, [this] { ExcluirItem(); });
  connect(form_.eCodCelDes, &QLineEdit::textChanged, this, [this] { DescreverCelula(); });
  connect(form_.eCodEtaDes, &QLineEdit::textChanged, this, [this] { DescreverEtapa(); });
  // A transfer goes to a registered stage: without one it would follow no
  // stage of the production.  The dialog stays open to fix it.
  LigarBotoesPainel(form_.bOkTra, form_.bCanTra, [this] {
    return EtapaCadastrada(*form_.eCodEtaDes, QStringLiteral("etaprome"), QStringLiteral("destino da transferência"));
  });
}

void PaginaTransferencias::PrepararGrades() {
  const bool tamanho = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho, cor = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  PrepararGradeTransferencias(form_.gTra);
  PrepararGradeItens(form_.sgIteTra, tamanho, cor);
  PrepararGradeItens(form_.sgTotTra, tamanho, cor);
  form_.sgTotTra->setRowCount(1);
  form_.sgTotTra->horizontalHeader()->setVisible(false);
}

void PaginaTransferencias::Mostrar(int codPedPro) {
  codPedPro_ = codPedPro;
  const int anterior = TransferenciaSelecionada();
  QTableWidget* g = form_.gTra;
  const QSignalBlocker bloqueio(g);
  g->setRowCount(0);
  const std::vector<TransferenciaPedido> lista = codPedPro ? TransferenciasDoPedido(codPedPro)
                                                           : std::vector<TransferenciaPedido>();
  g->setRowCount(static_cast<int>(lista.size()));
  int selecionar = lista.empty() ? -1 : 0;
  for (int r = 0; r < g->rowCount(); ++r) {
    const TransferenciaPedido& t = lista[r];
    DefinirCelula(g, r, 0, QString::number(t.cod));
    DefinirCelula(g, r, 1, t.dat.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(g, r, 2, t.etaDes);
    DefinirCelula(g, r, 3, t.celDes);
    DefinirCelula(g, r, 4, TextoSituacaoTransferencia(t.sitDes));
    if (t.cod == anterior) selecionar = r;
  }
  if (selecionar >= 0) g->setCurrentCell(selecionar, 1);
  MostrarItens();
}

int PaginaTransferencias::TransferenciaSelecionada() const {
  const int r = form_.gTra->currentRow();
  return r < 0 ? 0 : Celula(form_.gTra, r, 0).toInt();
}

void PaginaTransferencias::MostrarItens(int selecionar) {
  QTableWidget* g = form_.sgIteTra;
  g->setRowCount(0);
  const int codTra = TransferenciaSelecionada();
  const std::vector<ItemTransferencia> itens = codTra ? ItensDaTransferencia(codTra) : std::vector<ItemTransferencia>();
  g->setRowCount(static_cast<int>(itens.size()));
  for (int r = 0; r < g->rowCount(); ++r) {
    const ItemTransferencia& i = itens[r];
    DefinirCelula(g, r, ColunaItem::Codigo, QStringLiteral("%1").arg(i.cod, 10, 10, QLatin1Char('0')));
    DefinirCelula(g, r, ColunaItem::Transferencia, QString::number(i.codTra));
    DefinirCelula(g, r, ColunaItem::Mercadoria, QString::number(i.codMer));
    DefinirCelula(g, r, ColunaItem::Referencia, i.codBar);
    DefinirCelula(g, r, ColunaItem::Nome, i.mer);
    DefinirCelula(g, r, ColunaItem::Unidade, i.uni);
    DefinirCelula(g, r, ColunaItem::Quantidade, FormatarNumeroN(i.qua.ParaDouble()).rightJustified(6));
    g->item(r, ColunaItem::Quantidade)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DefinirCelula(g, r, ColunaItem::TipoSecao, QString::number(i.tipMer));
    DefinirCelula(g, r, ColunaItem::Tamanho, i.codTam);
    DefinirCelula(g, r, ColunaItem::Cor, i.codPad);
    DefinirCelula(g, r, ColunaItem::NomeCor, i.padMer);
  }
  // The order a user asked for: by reference, else as entered.
  const bool porReferencia = VerificarPermissao(QStringLiteral("OrdIteCodBar"), QStringLiteral("CadPedSai"));
  OrdenarGrade(g, {porReferencia ? ColunaItem::Referencia : ColunaItem::Codigo}, 0);
  for (int r = 0; r < g->rowCount(); ++r)
    if (Celula(g, r, ColunaItem::Codigo).toInt() == selecionar) g->setCurrentCell(r, ColunaItem::Referencia);
  Somar();
}

void PaginaTransferencias::Somar() {
  Decimal total;
  for (int r = 0; r < form_.sgIteTra->rowCount(); ++r)
    total += ConverterMoeda(Celula(form_.sgIteTra, r, ColunaItem::Quantidade));
  DefinirCelula(form_.sgTotTra, 0, ColunaItem::Quantidade, FormatarNumeroN(total.ParaDouble()).rightJustified(6));
  form_.sgTotTra->item(0, ColunaItem::Quantidade)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void PaginaTransferencias::DescreverCelula() {
  DescreverRegistro(QStringLiteral("select coalesce(celpro, '') from celpro where cod = $1"), form_.eCodCelDes,
                    form_.eCelDes);
}

void PaginaTransferencias::DescreverEtapa() {
  DescreverRegistro(QStringLiteral("select coalesce(etapromer, '') from etaprome where cod = $1"), form_.eCodEtaDes,
                    form_.eEtaDes);
}

bool PaginaTransferencias::EditarNoPainel() {
  if (ExibirPainelModal(form_.pTra, QStringLiteral("Inserindo Transferência"), QStringLiteral("fInsTra")) != mrOk)
    return false;
  return true;
}

void PaginaTransferencias::Inserir() {
  if (!codPedPro_) return;
  form_.eDatTra->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  form_.eCodCelDes->clear();
  form_.eCodEtaDes->clear();
  if (!EditarNoPainel()) return;
  const int cod = InserirTransferencia(codPedPro_, QDate::fromString(form_.eDatTra->text(), QStringLiteral("dd/MM/yyyy")),
                                       form_.eCodCelDes->text().trimmed().toInt(),
                                       form_.eCodEtaDes->text().trimmed().toInt());
  if (!cod) return;
  Mostrar(codPedPro_);
  for (int r = 0; r < form_.gTra->rowCount(); ++r)
    if (Celula(form_.gTra, r, 0).toInt() == cod) form_.gTra->setCurrentCell(r, 1);
  InserirItens();
}

void PaginaTransferencias::Alterar() {
  const int codTra = TransferenciaSelecionada();
  if (!codTra) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(to_char(dat, 'DD/MM/YYYY'), ''), coalesce(codceldes::text, ''), "
                     "coalesce(codetades::text, '') from transfer where cod = $1"),
      {codTra});
  if (r.Linhas() == 0) return;
  form_.eDatTra->setText(TextoEm(r, 0, 0));
  form_.eCodCelDes->setText(TextoEm(r, 0, 1));
  form_.eCodEtaDes->setText(TextoEm(r, 0, 2));
  if (!EditarNoPainel()) return;
  AlterarTransferencia(codTra, QDate::fromString(form_.eDatTra->text(), QStringLiteral("dd/MM/yyyy")),
                       form_.eCodCelDes->text().trimmed().toInt(), form_.eCodEtaDes->text().trimmed().toInt());
  Mostrar(codPedPro_);
  InserirItens();
}

void PaginaTransferencias::Excluir() {
  const int codTra = TransferenciaSelecionada();
  if (!codTra) return;
  if (ExibirMensagem(QStringLiteral("Excluindo"), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  ExcluirTransferencia(codTra);
  Mostrar(codPedPro_);
}

void PaginaTransferencias::InserirItens() {
  const int codTra = TransferenciaSelecionada();
  if (!codTra) return;
  RepetirEntradaItensProducao([&](TmovInsPro&, const std::vector<VariantePedido>& variantes) {
    const std::vector<int> codigos = InserirItensTransferencia(codTra, variantes);
    MostrarItens(codigos.empty() ? 0 : codigos.back());
  });
}

void PaginaTransferencias::ExcluirItem() {
  const int r = form_.sgIteTra->currentRow();
  if (r < 0) return;
  ExcluirItemTransferencia(Celula(form_.sgIteTra, r, ColunaItem::Codigo).toInt());
  MostrarItens();
}
