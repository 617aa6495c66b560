#include "masterdata/taxes/documento_acessorio.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "masterdata/taxes/acessorios.h"
#include "business/quadro.h"

namespace {
struct ColunaDocumentoAcessorio {
  int coluna;
  const char* titulo;
  int largura;   // in widths of "M"; 0 hides
};

const ColunaDocumentoAcessorio kColunasDocumentoAcessorio[] = {
    {DocumentoAcessorio::ColCod, "", 0},          {DocumentoAcessorio::ColCabecalho, "", 0},
    {DocumentoAcessorio::ColMer, "", 0},          {DocumentoAcessorio::ColRef, "Referência", 13},
    {DocumentoAcessorio::ColDes, "Mercadoria", 36}, {DocumentoAcessorio::ColUni, "Uni", 2},
    {DocumentoAcessorio::ColQua, "Quant.", 6},    {DocumentoAcessorio::ColVal, "Vlr Unit", 8},
    {DocumentoAcessorio::ColTot, "Vlr Total", 9}, {DocumentoAcessorio::ColPorCom, "%Com", 0},
    {DocumentoAcessorio::ColCus, "Vlr Cust", 8},  {DocumentoAcessorio::ColTotCus, "Vlr TotC", 9},
    {12, "", 0},                                   {13, "", 0},
    {14, "", 0},                                   {DocumentoAcessorio::ColTam, "Tam", 3},
    {DocumentoAcessorio::ColCodPad, "Cód", 3},    {DocumentoAcessorio::ColPad, "Padrão", 20}};

// The sales order area's rights.
bool DireitoDocumentoAcessorio(const char* chave) {
  return VerificarPermissao(QString::fromLatin1(chave), QStringLiteral("CadPedSai"), QString());
}

void MontarColunasDocumentoAcessorio(QTableWidget* grade, int linhas) {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool custos = DireitoDocumentoAcessorio("MudValCus");
  grade->setColumnCount(DocumentoAcessorio::Colunas);
  grade->setRowCount(linhas);
  QStringList titulos;
  for (const auto& c : kColunasDocumentoAcessorio) titulos << QString::fromUtf8(c.titulo);
  grade->setHorizontalHeaderLabels(titulos);
  grade->verticalHeader()->hide();
  if (custos || empresa.CadMer_Padrao) {
    QFont fonte = grade->font();
    fonte.setPointSize(8);
    fonte.setBold(false);
    grade->setFont(fonte);
  }
  const QFontMetrics medida(grade->font());
  grade->verticalHeader()->setDefaultSectionSize(medida.height() + 4);
  for (const auto& c : kColunasDocumentoAcessorio) {
    bool oculta = c.largura == 0;
    if (c.coluna == DocumentoAcessorio::ColCus || c.coluna == DocumentoAcessorio::ColTotCus) oculta |= !custos;
    if (c.coluna == DocumentoAcessorio::ColTam) oculta |= !empresa.CadMer_Tamanho;
    if (c.coluna == DocumentoAcessorio::ColCodPad || c.coluna == DocumentoAcessorio::ColPad)
      oculta |= !empresa.CadMer_Padrao;
    grade->setColumnHidden(c.coluna, oculta);
    if (!oculta) grade->setColumnWidth(c.coluna, c.largura * medida.horizontalAdvance(u'M') + 4);
  }
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
}

double SomaDocumentoAcessorio(const QTableWidget* grade, int coluna) {
  double soma = 0;
  for (int l = 0; l < grade->rowCount(); ++l) soma += ConverterReal(Celula(grade, l, coluna));
  return soma;
}

QString ErroDocumentoAcessorio(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const tMeuErro& e) {
    return e.Mensagem();
  } catch (const std::exception& e) {
    return TextoDaFalha(e);
  } catch (...) {
    return {};
  }
}
}  // namespace

DocumentoAcessorio::DocumentoAcessorio(TForm& form, const Controles& c, Tabelas tabelas, Preencher preencher,
                                       Inserir inserir)
    : QObject(&form), form_(form), c_(c), tabelas_(std::move(tabelas)), preencher_(std::move(preencher)) {
  MontarColunasDocumentoAcessorio(c_.sgIte, 0);
  MontarColunasDocumentoAcessorio(c_.sgTot, 1);
  c_.sgTot->horizontalHeader()->hide();
  connect(c_.sgIte->horizontalHeader(), &QHeaderView::sectionResized, c_.sgTot,
          [this](int coluna, int, int largura) { c_.sgTot->setColumnWidth(coluna, largura); });
  c_.bAlt->setEnabled(false);
  connect(c_.bIns, &QPushButton::clicked, this, std::move(inserir));
  connect(c_.bExc, &QPushButton::clicked, this, [this] { ExcluirItem(); });
  c_.nav->DeleteOnClickAlternativo = [this] { ExcluirCabecalho(); };
  connect(c_.dsp, &TDataSource::registroMudou, this, [this] { CarregarGrade(); });
  connect(c_.dsp, &TDataSource::dadosMudaram, this, [this] { CarregarGrade(); });
  // "Alterar" only while the header is neither inserted nor edited, with
  // Ctrl+Enter while it is on.
  tAlt_ = new QTimer(this);
  tAlt_->setInterval(100);
  connect(tAlt_, &QTimer::timeout, this, [this] {
    const bool pode = !c_.p->Editando();
    c_.ALTERAR1->setEnabled(pode);
    c_.ALTERAR1->setShortcut(pode ? QKeySequence(Qt::CTRL | Qt::Key_Return) : QKeySequence());
  });
  tAlt_->start();
  form_.OnShow = [this](TForm& f) {
    c_.sgIte->setFocus();
    f.setWindowTitle(f.windowTitle() + QStringLiteral(" - ") + Pg.gUsuario);
    CarregarGrade(true);
  };
}

int DocumentoAcessorio::CodigoCabecalho() const {
  if (!c_.p->Active() || c_.p->IsEmpty() || c_.p->State() == TDataSetState::dsInsert) return 0;
  const TField* cod = c_.p->FieldByName(QStringLiteral("cod"));
  return cod->IsNull() ? 0 : cod->AsInteger();
}

void DocumentoAcessorio::CarregarGrade(bool forcar) {
  const int cabecalho = CodigoCabecalho();
  if (!forcar && cabecalho == CodPedAtu) return;
  c_.sgIte->setRowCount(0);
  CodPedAtu = cabecalho;
  if (cabecalho > 0) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from %1 where %2 = $1 order by cod")
                                          .arg(tabelas_.itens.toLower(), tabelas_.ligacao.toLower()),
                                      {cabecalho});
    std::vector<int> itens;
    for (int i = 0; i < r.Linhas(); ++i) itens.push_back(InteiroEm(r, i, 0));
    AdicionarItens(itens);
  }
  Ordenar();
  Totalizar();
}

void DocumentoAcessorio::AdicionarItens(const std::vector<int>& itens) {
  for (int item : itens) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, codacemer, codmer from %1 where cod = $1").arg(tabelas_.itens.toLower()), {item});
    if (!r.Linhas()) continue;
    const int l = c_.sgIte->rowCount();
    c_.sgIte->insertRow(l);
    DefinirCelula(c_.sgIte, l, ColCod, QString::number(InteiroEm(r, 0, 0)).rightJustified(10, u'0'));
    DefinirCelula(c_.sgIte, l, ColCabecalho, TextoEm(r, 0, 1));
    DefinirCelula(c_.sgIte, l, ColMer, TextoEm(r, 0, 2));
    preencher_(l);
  }
}

// By reference with the right "OrdIteCodBar", else by item code.
void DocumentoAcessorio::Ordenar() {
  c_.sgIte->sortItems(DireitoDocumentoAcessorio("OrdIteCodBar") ? ColRef : ColCod);
}

void DocumentoAcessorio::Totalizar() {
  auto vezesQuantidade = [this](int coluna) {
    double soma = 0;
    for (int l = 0; l < c_.sgIte->rowCount(); ++l)
      soma += ConverterReal(Celula(c_.sgIte, l, coluna)) * ConverterReal(Celula(c_.sgIte, l, ColQua));
    return soma;
  };
  DefinirCelula(c_.sgTot, 0, ColQua, FormatoN(SomaDocumentoAcessorio(c_.sgIte, ColQua), 6));
  DefinirCelula(c_.sgTot, 0, ColTot, FormatoN(SomaDocumentoAcessorio(c_.sgIte, ColTot), 9));
  DefinirCelula(c_.sgTot, 0, ColTotCus, FormatoN(SomaDocumentoAcessorio(c_.sgIte, ColTotCus), 9));
  for (int coluna : {13, 14}) DefinirCelula(c_.sgTot, 0, coluna, FormatoN(vezesQuantidade(coluna), 9));
}

void DocumentoAcessorio::PostarCabecalho() {
  if (c_.p->Editando()) c_.p->Post();
}

bool DocumentoAcessorio::InserirNaGrade(const std::function<std::vector<int>()>& inserir) {
  std::vector<int> novos;
  try {
    novos = inserir();
  } catch (...) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + ErroDocumentoAcessorio(std::current_exception()),
                   1, 1);
    return false;
  }
  AdicionarItens(novos);
  Ordenar();
  if (!novos.empty()) {
    const QString ultimo = QString::number(novos.back()).rightJustified(10, u'0');
    for (int l = 0; l < c_.sgIte->rowCount(); ++l)
      if (Celula(c_.sgIte, l, ColCod) == ultimo) c_.sgIte->selectRow(l);
  }
  Totalizar();
  return true;
}

void DocumentoAcessorio::ExcluirItem() {
  const int l = c_.sgIte->currentRow();
  if (c_.sgIte->rowCount() == 0 || l < 0) return;
  bool achou = false;
  try {
    achou = ExcluirItemAcessorio(tabelas_.itens, Celula(c_.sgIte, l, ColCod).toInt());
  } catch (...) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") +
                       ErroDocumentoAcessorio(std::current_exception()),
                   1, 1);
    return;
  }
  if (!achou) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  c_.sgIte->removeRow(l);
  Totalizar();
}

void DocumentoAcessorio::ExcluirCabecalho() {
  if (!c_.p->Active() || c_.p->IsEmpty()) return;
  if (c_.p->State() == TDataSetState::dsInsert) {
    c_.p->Cancel();
    return;
  }
  if (!PermiteExcluir(ChaveFormulario(&form_), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  c_.p->Cancel();
  std::vector<int> itens;
  for (int l = 0; l < c_.sgIte->rowCount(); ++l) itens.push_back(Celula(c_.sgIte, l, ColCod).toInt());
  try {
    ExcluirCabecalhoAcessorio(tabelas_.itens, itens, tabelas_.cabecalho, QStringLiteral("cod"), CodigoCabecalho());
  } catch (const tMeuErro& e) {
    if (e.Mensagem() == QStringLiteral("Item não encontrado")) {
      ExibirMensagem(QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado"), 1, 1);
      return;
    }
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + e.Mensagem(), 1, 1);
    return;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"),
                   QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return;
  }
  c_.p->Refresh();
  CarregarGrade(true);
}
