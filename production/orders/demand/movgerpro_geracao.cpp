// "Gerar Produção" of the production order form: the order dialog asked
// for every order before anything is written, the outcome told, the
// generated orders offered for printing, then the grid built again.
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "business/estoque.h"
#include "business/etapa_cadastrada.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "production/orders/demand/movgerpro.h"
#include "sales/order/transferencia_producao.h"

namespace {
const QString FormatoDataOrdem = QStringLiteral("dd/MM/yyyy");
const Decimal MenorNovaQuantidade = Decimal::DeBruto(Decimal::Escala / 100);   // 0.01

QString CodigoOuVazio(int codigo) { return codigo > 0 ? QString::number(codigo) : QString(); }

// The name of a code beside it; a price table that is no whole number is
// not looked up.
void NomeDoCodigo(const QString& tabela, const QString& nome, QLineEdit* codigo, QLineEdit* descricao) {
  bool inteiro = false;
  codigo->text().trimmed().toInt(&inteiro);
  if (!inteiro) {
    descricao->setText(codigo->text().trimmed().isEmpty() ? QString() : QStringLiteral("não encontrado"));
    return;
  }
  BuscarDescricaoCodigo(tabela, QStringLiteral("cod"), codigo, nome);
}

QTableWidgetItem* CelulaGerada(const QString& texto) { return new QTableWidgetItem(texto); }
}  // namespace

void TmovGerPro::GerarProducao() {
  if (!produtos_) {
    ExibirMensagem(QStringLiteral("Erro ao gerar Produção."),
                   QStringLiteral("Você deve clicar em Estoque para definir o que deve ser produzido."), 1, 1);
    return;
  }
  Decimal novas;
  for (const LinhaDemanda& l : *produtos_) novas += l.Pro;
  if (novas < MenorNovaQuantidade) {
    ExibirMensagem(QStringLiteral("Erro ao gerar Pedido de Produção"), QStringLiteral("Não existem novas quantidades"), 1, 1);
    return;
  }
  const ResultadoGeracao r =
      GerarOrdensProducao(*produtos_, [this](const PropostaOrdemProducao& p) { return PerguntarOrdem(p); });
  if (!r.Erro.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode gerar produção!"), r.Erro, 1, 1);
    return;
  }
  InformarGeracao(r);
  if (r.Ordens.empty()) return;
  ImprimirOrdensGeradas(r.Ordens);
  Aplicar();
  if (!Documentos().empty()) Estoque();
}

std::optional<RespostaOrdemProducao> TmovGerPro::PerguntarOrdem(const PropostaOrdemProducao& p) {
  eDatOrd->setText(p.Dat.toString(FormatoDataOrdem));
  eCodCelDes->setText(CodigoOuVazio(p.CodCelDes));
  eCodEtaDes->setText(CodigoOuVazio(p.CodEtaDes));
  eCodTabPre->setText(tabelaOrdem_);
  eCodPedPro->setText(CodigoOuVazio(p.CodPedPro));
  BuscarNomesOrdem();
  eDatOrd->setFocus();
  if (ExibirPainelModal(pOrdPro, QStringLiteral("Inserindo Transferência"), QStringLiteral("fInsTra")) != mrOk)
    return std::nullopt;
  tabelaOrdem_ = eCodTabPre->text().trimmed();
  RespostaOrdemProducao r;
  r.Dat = QDate::fromString(eDatOrd->text().trimmed(), FormatoDataOrdem);
  if (!r.Dat.isValid()) r.Dat = p.Dat;
  r.CodCelDes = eCodCelDes->text().trimmed().toInt();
  r.CodEtaDes = eCodEtaDes->text().trimmed().toInt();
  r.CodPedPro = eCodPedPro->text().trimmed().toInt();
  if (r.CodPedPro <= 0) r.CodPedPro = p.CodPedPro;
  r.Tabela = tabelaOrdem_;
  return r;
}

// An order starts at a registered stage: without one its transfer would
// follow no stage of the production.  The dialog stays open to fix it.
bool TmovGerPro::ConferirEtapaOrdem() {
  return EtapaCadastrada(*eCodEtaDes, QStringLiteral("opepro"), QStringLiteral("da ordem de produção"));
}

void TmovGerPro::BuscarNomesOrdem() {
  NomeDoCodigo(QStringLiteral("cencus"), QStringLiteral("cencus"), eCodCelDes, eCelDes);
  NomeDoCodigo(QStringLiteral("opepro"), QStringLiteral("opepro"), eCodEtaDes, eEtaDes);
  NomeDoCodigo(QStringLiteral("tabpre"), QStringLiteral("tabpre"), eCodTabPre, eTabPre);
}

// Materials the stock refused were left out of their requisition: each is
// told now that the orders are written.
void TmovGerPro::InformarGeracao(const ResultadoGeracao& resultado) {
  for (const QString& falha : resultado.FalhasEstoque) ExibirMensagem(TituloFalhaEstoqueItem, falha, 1, 1);
}

void TmovGerPro::ImprimirOrdensGeradas(std::vector<OrdemGerada> ordens) {
  tTraGer->setRowCount(static_cast<int>(ordens.size()));
  for (int l = 0; l < tTraGer->rowCount(); ++l) {
    const OrdemGerada& o = ordens[static_cast<std::size_t>(l)];
    auto* marca = CelulaGerada(QString());
    marca->setCheckState(o.Sel ? Qt::Checked : Qt::Unchecked);
    tTraGer->setItem(l, 0, marca);
    tTraGer->setItem(l, 1, CelulaGerada(QString::number(o.CodTra)));
    tTraGer->setItem(l, 2, CelulaGerada(QString::number(o.CodPedPro)));
    tTraGer->setItem(l, 3, CelulaGerada(o.CodBar));
    tTraGer->setItem(l, 4, CelulaGerada(o.Mer.section(u'\n', 0, 0)));
  }
  tTraGer->resizeColumnsToContents();
  if (ExibirPainelModal(pTraGer, QStringLiteral("Imprimir Ordens de Produção Geradas"), QStringLiteral("fTraGer")) != mrOk)
    return;
  std::vector<int> marcadas;
  for (int l = 0; l < tTraGer->rowCount(); ++l)
    if (tTraGer->item(l, 0)->checkState() == Qt::Checked) marcadas.push_back(tTraGer->item(l, 1)->text().toInt());
  if (marcadas.empty() || !FormularioRegistrado(QLatin1String(ClasseTransferenciaProducao))) return;
  // One transfer form prints every ticked order, then closes.
  std::unique_ptr<QWidget> formulario(CriarFormulario(QLatin1String(ClasseTransferenciaProducao)));
  auto* transferencias = dynamic_cast<TransferenciaProducao*>(formulario.get());
  if (!transferencias) return;
  for (int codTra : marcadas)
    if (transferencias->PosicionarTransferencia(codTra)) transferencias->ImprimirTransferencia(false);
}
