#include "sales/documents/cadped.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "business/envio_producao.h"
#include "business/registro_receber.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "foundation/texto/formato_n.h"
#include "business/producao.h"
#include "business/itens_origem.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/producao_instalada.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "sales/documents/estorno_pedido.h"
#include "sales/documents/exportacao_pedido.h"
#include "sales/documents/plano_documento.h"
#include "sales/documents/travol.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"

namespace {

QAction* AcaoPedido(QMenu* menu, const char* nome, const QString& texto) {
  auto* a = new QAction(texto, menu);
  a->setObjectName(QString::fromLatin1(nome));
  menu->addAction(a);
  return a;
}

// Decimals of a "%8.2n" format.
int CasasFormatoPedido(const QString& formato) {
  const int ponto = formato.indexOf(u'.');
  if (ponto < 0) return 2;
  bool ok = false;
  const int casas = formato.mid(ponto + 1, formato.size() - ponto - 2).toInt(&ok);
  return ok ? casas : 2;
}

}  // namespace

tcadPed::tcadPed(QWidget* dono) : TcadDocumento(MembroPedido(), dono) {
  GerarVenda1 = AcaoPedido(Movimento1, "GerarVenda1", QStringLiteral("Gerar Venda"));
  EstornarFinanceiro1 = AcaoPedido(Movimento1, "EstornarFinanceiro1", QStringLiteral("Estornar Financeiro"));
  QMenu* outros = Movimento1->addMenu(QStringLiteral("Outos Movimentos"));
  outros->setObjectName(QStringLiteral("OutosMovimentos1"));
  Consignado1 = AcaoPedido(outros, "Consignado1", QStringLiteral("Consignado de Saída"));
  AplicarVariao1 = AcaoPedido(Movimento1, "AplicarVariao1", QStringLiteral("Aplicar Variação"));
  Exportar1 = AcaoPedido(Movimento1, "Exportar1", QStringLiteral("Exportar"));
  Importa1 = AcaoPedido(Movimento1, "Importa1", QStringLiteral("Importa"));
  miPro = AcaoPedido(Movimento1, "miPro", QStringLiteral("Enviar para Produção"));
  // Sending reads the production's operations and writes its transfers: a
  // company without the module has neither.
  miPro->setVisible(ProducaoInstalada() &&
                    LerTabelaConfig(QStringLiteral("OriPro"), QStringLiteral("pedido")) == QLatin1String("pedido"));
  connect(GerarVenda1, &QAction::triggered, this, [this] { GerarVenda1Click(); });
  connect(Consignado1, &QAction::triggered, this, [this] { Consignado1Click(); });
  connect(AplicarVariao1, &QAction::triggered, this, [this] { AplicarVariao1Click(); });
  connect(miPro, &QAction::triggered, this, [this] { miProClick(); });
  connect(Exportar1, &QAction::triggered, this, [this] { Exportar1Click(); });
  connect(Importa1, &QAction::triggered, this, [this] { Importa1Click(); });
  connect(EstornarFinanceiro1, &QAction::triggered, this, [this] { SpeedButton10Click(); });
  EstornarFinanceiro1->setVisible(FormularioRegistrado(QLatin1String(ClasseRegistroReceber)));
  AbrirFinanceirodoPedido1 =
      AcaoPedido(Movimento1, "AbrirFinanceirodoPedido1", QStringLiteral("Abrir Financeiro do Pedido"));
  AbrirFinanceirodoPedido1->setVisible(FormularioRegistrado(QLatin1String(ClasseRegistroReceber)));
  Transporte1 = AcaoPedido(Exibir1, "Transporte1", QStringLiteral("Transporte"));
  Lucratividade1 =
      AcaoPedido(Exibir1, "Lucratividade1", QStringLiteral("Lucratividade do Pedido (baseado no custo atual)"));
  connect(AbrirFinanceirodoPedido1, &QAction::triggered, this, [this] { AbrirFinanceirodoPedido1Click(); });
  CompararcomTabela1 = AcaoPedido(Imprimir1, "CompararcomTabela1", QStringLiteral("Comparativo com Tabela"));
  connect(CompararcomTabela1, &QAction::triggered, this, [this] { CompararcomTabela1Click(); });
  connect(Transporte1, &QAction::triggered, this, [this] { Transporte1Click(); });
  connect(Lucratividade1, &QAction::triggered, this, [this] { Lucratividade1Click(); });
  CriarPainelVenda();
  LigarCabecalho();
}

int tcadPed::Campo(const char* nome) const {
  const TField* f = p->FindField(QString::fromLatin1(nome));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool tcadPed::PodeMudarItens() {
  if (Campo("Pro") == 1) {
    ExibirMensagem(Membro.TituloItensFechados, Membro.TextoItensFechados, 1, 1);
    return false;
  }
  return true;
}

void tcadPed::pBeforeEdit() {
  TcadDocumento::pBeforeEdit();
  if (!CodigoAtual() || !VerificarPedidoAtendido(CodigoAtual())) return;
  const QStringList livres = CamposLivresConcluido(QStringLiteral("Ped.Campos"));
  for (TDBEdit* e : {eDat, eCodCli, eCodVen, eCodCat, DBEdit3, eObs}) {
    const QString campo = e->property("DataField").toString();
    e->setReadOnly(!livres.contains(campo, Qt::CaseInsensitive));
  }
}

void tcadPed::pBeforeDelete() {
  const QString titulo = QStringLiteral("Não pode Excluir!");
  if (Campo("ConRec") == 1) {
    ExibirMensagem(titulo, QStringLiteral("Pedido possui financeiro. Estorne o financeiro para depois excluir o pedido."), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (Campo("TemVen") == 1) {
    ExibirMensagem(titulo, QStringLiteral("Pedido possui venda vinculada. Exclua a venda para depois excluir o pedido."), 1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  TcadDocumento::pBeforeDelete();
}

bool tcadPed::EstornarFinanceiroDocumento() {
  if (Campo("ConRec") != 1) return true;
  if (ExibirMensagem(QStringLiteral("Pedido já tem financeiro."),
                     QStringLiteral("Deseja estornar o financeiro e Recriar Parcelas Novamente?"), 2, 2) != 1)
    return false;
  if (Campo("TemVen") == 1) {
    ExibirMensagem(QStringLiteral("Não pode estornar."),
                   QStringLiteral("Este pedido possui venda vinculada. Para conseguir estornar o financeiro, deverá "
                                  "excluir a venda que foi gerada."),
                   1, 1);
    return false;
  }
  return EstornarFinanceiro();
}

// Reversing the receivable needs the receivables register; while it is not
// registered nothing is reversed.
bool tcadPed::EstornarFinanceiro() {
  if (!VerificarPermissao(QStringLiteral("EstPed"), QStringLiteral("CadPed"))) {
    ExibirMensagem(QStringLiteral("Sem Permissão"), QStringLiteral("Sem Permissão para Estornar o Pedido"), 1, 1);
    return false;
  }
  p->Refresh();
  if (Campo("ConRec") != 1) {
    ExibirMensagem(QStringLiteral("Erro ao Estornar Pedido"), QStringLiteral("O pedido ainda não possui financeiro."), 1, 1);
    return false;
  }
  RegistrarLogOperacao(QStringLiteral("Ped"), QString::number(CodigoAtual()), QStringLiteral("Estorno de Financeiro"), {},
                       {}, {});
  if (!VerificarAcesso(QStringLiteral("CadRec")) ||
      !VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadRec"), QStringLiteral("Não pode estornar conta a receber")))
    return false;
  std::unique_ptr<TForm> relatorio;
  if (FormularioRegistrado(QStringLiteral("TRelRec"))) relatorio.reset(CriarFormulario(QStringLiteral("TRelRec")));
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseRegistroReceber)));
  auto* registro = dynamic_cast<RegistroReceber*>(f.get());
  const bool estornou = registro && EstornarFinanceiroPedido(CodigoAtual(), *registro);
  f.reset();
  p->Refresh();
  vAtuSgIte = true;
  dspDataChange();
  return estornou;
}

void tcadPed::SpeedButton10Click() {
  if (!CodigoAtual()) return;
  if (Campo("TemVen") == 1) {
    ExibirMensagem(QStringLiteral("Não pode estornar."),
                   QStringLiteral("Este pedido possui venda vinculada. Para conseguir estornar o financeiro, deverá "
                                  "excluir a venda que foi gerada."),
                   1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Estornando Financeiro."), QStringLiteral("Deseja estornar o financeiro?"), 2, 2) != 1)
    return;
  if (EstornarFinanceiro())
    ExibirMensagem(QStringLiteral("Concluído."), QStringLiteral("O financeiro do pedido foi estornado com sucesso."), 4, 1);
}

bool tcadPed::PendenteEVendedor(const QString& textoSemVendedor) {
  Consulta itens;
  itens.SetConnection(Conexao);
  itens.SQL << QStringLiteral("select * from iteped where codped = :cod and coalesce(coditeped, 0) <= 0");
  itens.SetParam(QStringLiteral("cod"), CodigoAtual());
  itens.Open();
  if (!ExisteQuantidadePendente(itens, QStringLiteral("Ped"))) return false;
  if (Campo("CodVen") == 0) {
    ExibirMensagem(QStringLiteral("Pedido sem vendedor"), textoSemVendedor, 1, 1);
    eCodVen->setFocus();
    return false;
  }
  return true;
}

// The panel of products to sell.

void tcadPed::CriarPainelVenda() {
  pEnvPedSai = new QFrame(this);
  pEnvPedSai->setObjectName(QStringLiteral("pEnvPedSai"));
  pEnvPedSai->hide();
  auto* disposicao = new QVBoxLayout(pEnvPedSai);
  tDbGridNew1 = new QTableWidget(pEnvPedSai);
  tDbGridNew1->setObjectName(QStringLiteral("tDbGridNew1"));
  tDbGridNew1->setColumnCount(5);
  tDbGridNew1->setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Tam"), QStringLiteral("Cor"),
                                          QStringLiteral("Entregando"), QStringLiteral("Produto")});
  tDbGridNew1->setColumnHidden(1, !RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho);
  tDbGridNew1->setColumnHidden(2, !RegCli.Cadastro[EmpresaAtual].CadMer_Padrao);
  disposicao->addWidget(tDbGridNew1);
  auto* botoes = new QHBoxLayout;
  SpeedButton5 = new QPushButton(QStringLiteral("&Inserir"), pEnvPedSai);
  SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
  SpeedButton6 = new QPushButton(QStringLiteral("&Zerar"), pEnvPedSai);
  SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
  bGerVen = new QPushButton(QStringLiteral("Gerar Venda"), pEnvPedSai);
  bGerVen->setObjectName(QStringLiteral("bGerVen"));
  bCanVen = new QPushButton(QStringLiteral("Cancelar"), pEnvPedSai);
  bCanVen->setObjectName(QStringLiteral("bCanVen"));
  eTotPec = new QLineEdit(pEnvPedSai);
  eTotPec->setObjectName(QStringLiteral("eTotPec"));
  eTotPec->setReadOnly(true);
  auto* lTotPec = new QLabel(QStringLiteral("QTD Total:"), pEnvPedSai);
  lTotPec->setObjectName(QStringLiteral("lTotPec"));
  lTotPec->setBuddy(eTotPec);
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton6, bGerVen, bCanVen, lTotPec, eTotPec})
    botoes->addWidget(w);
  disposicao->addLayout(botoes);
  connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
  connect(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(bGerVen, &QPushButton::clicked, this, [this] {
    LerProdutosAVender();
    if (TForm* f = FormularioDe(bGerVen)) f->SetModalResult(mrOk);
  });
  connect(bCanVen, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(bCanVen)) f->SetModalResult(mrCancel);
  });
}

void tcadPed::MostrarProdutosAVender() {
  tDbGridNew1->setRowCount(int(ProdutosAVender.size()));
  Decimal total;
  for (int l = 0; l < int(ProdutosAVender.size()); ++l) {
    const LinhaVendaPedido& v = ProdutosAVender[l];
    const QStringList celulas{v.CodBar, v.CodTam, v.CodPad, FormatarValorItem(vForQua, v.Qua), v.Mer};
    for (int c = 0; c < celulas.size(); ++c) {
      auto* item = new QTableWidgetItem(celulas[c]);
      if (c != 3) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      tDbGridNew1->setItem(l, c, item);
    }
    total += v.Qua;
  }
  eTotPec->setText(FormatarValorItem(QStringLiteral("%n"), total));
}

// "Entregando" as typed; above "Saldo" only with EntMaiPed.
void tcadPed::LerProdutosAVender() {
  for (int l = 0; l < int(ProdutosAVender.size()); ++l) {
    const QTableWidgetItem* i = tDbGridNew1->item(l, 3);
    ProdutosAVender[l].Qua = i ? ConverterMoeda(i->text()) : Decimal();
  }
}

void tcadPed::SpeedButton6Click() {
  for (LinhaVendaPedido& v : ProdutosAVender) v.Qua = Decimal();
  MostrarProdutosAVender();
  eTotPec->setText(QStringLiteral("0"));
}

void tcadPed::SpeedButton5Click() {
  LerProdutosAVender();
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  d->TipMov = QStringLiteral("CadPedSai");
  d->NumTab = NumTab;
  d->ForVal = vForValUniVen, d->ForCus = vForValUniCus, d->ForQua = vForQua;
  d->pNumLot->setVisible(false);
  while (d->ShowModal() == mrOk) {
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QTableWidgetItem* cod = d->sgQua->item(0, c);
      const QTableWidgetItem* qua = d->sgQua->item(2, c);
      const Decimal quantidade = qua ? ConverterMoeda(qua->text()) : Decimal();
      if (!cod || quantidade <= Decimal()) continue;
      const EspalharResultado r = EspalharQuantidadeVenda(ProdutosAVender, cod->text().toInt(), quantidade);
      if (r == EspalharResultado::ProdutoAusente)
        ExibirMensagem(QStringLiteral("Produto não encontrado"), QStringLiteral("O produto informado não existe nesse pedido"), 1, 1);
      const QTableWidgetItem* tamanho = d->sgQua->item(1, c);
      if (r == EspalharResultado::SaldoInsuficiente)
        ExibirMensagem(QStringLiteral("Saldo Insuficiente") +
                           (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho && tamanho
                                ? QStringLiteral(" para o Tamanho ") + tamanho->text().trimmed()
                                : QString()),
                       QStringLiteral("Você está tentando inserir uma quantidade maior do que foi lançado no pedido."), 1, 1);
    }
    MostrarProdutosAVender();
  }
  delete d;
}

void tcadPed::GerarVenda1Click() {
  if (!CodigoAtual()) return;
  if (!PendenteEVendedor(QStringLiteral("Não pode gerar venda, pois o campo vendedor não está preenchido"))) return;
  ProdutosAVender = LinhasVendaPedido(CodigoAtual());
  MostrarProdutosAVender();
  const bool entregaMaior = VerificarPermissao(QStringLiteral("EntMaiPed"), QStringLiteral("CadPed"));
  for (;;) {
    if (ExibirPainelModal(pEnvPedSai, QStringLiteral("Produtos a Vender"), QStringLiteral("fCliFor")) != mrOk) return;
    bool recusado = false;
    for (const LinhaVendaPedido& v : ProdutosAVender)
      if (!entregaMaior && v.Qua > v.QuaSal && !recusado) {
        ExibirMensagem(QStringLiteral("Quantidade Entregue Maior"),
                       QStringLiteral("A quantidade entregue foi maior que a quantidade pedida"), 4, 1);
        recusado = true;
      }
    if (!recusado && !VerificarPermissao(QStringLiteral("VenEstNeg"), QStringLiteral("CadPedSai")))
      for (const QString& falta : FaltasEstoqueVenda(ProdutosAVender)) {
        ExibirMensagem(QStringLiteral("Estoque insuficiente."), falta, 1, 1);
        recusado = true;
      }
    if (!recusado) break;
  }
  bool adiantamento = false;
  const int venda = GerarVendaPedido(CodigoAtual(), ProdutosAVender, CasasFormatoPedido(vForValUniVen),
                                     CasasFormatoPedido(vForValUniCus), adiantamento);
  if (venda && FormularioRegistrado(QStringLiteral("tcadPedSai"))) {
    if (TForm* f = CriarFormulario(QStringLiteral("tcadPedSai"))) {
      f->setProperty("AbrirNoCodigo", QString::number(venda));
      f->setProperty("vTemSalAdi", adiantamento);
      f->setProperty("vPed", true);
      f->ShowModal();
      delete f;
    }
  }
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

void tcadPed::Consignado1Click() {
  if (!CodigoAtual()) return;
  if (!PendenteEVendedor(QStringLiteral("Não pode gerar consignado, pois o campo vendedor não está preenchido"))) return;
  const int consignado = GerarConsignadoPedido(CodigoAtual());
  if (consignado && FormularioRegistrado(QStringLiteral("tcadVenCon"))) {
    if (TForm* f = CriarFormulario(QStringLiteral("tcadVenCon"))) {
      f->setProperty("VenCon", true);
      f->setProperty("AbrirNoCodigo", QString::number(consignado));
      f->ShowModal();
      delete f;
    }
  }
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

void tcadPed::miProClick() {
  if (!CodigoAtual()) return;
  const QString campo = LerTabelaConfig(QStringLiteral("CodPedTra"), QStringLiteral("cod"));
  const TField* f = p->FindField(campo);
  QString numeros;
  GerarProducaoPedido(CodigoAtual(), QStringLiteral("Ped"), false, numeros, f ? f->AsString() : QString());
  p->Refresh();
}

// Only OK applies the variation; the plan's deletion, the new values and
// ValBru go together.
void tcadPed::AplicarVariao1Click() {
  if (!CodigoAtual() || !PermiteAlterar(QStringLiteral("cadped"))) return;
  int resposta = 0;
  QString texto;
  PerguntarValor(QStringLiteral("Aplicar Variação"), QStringLiteral("% Variação:"), QString(), 2, resposta, texto);
  if (resposta != mrOk) return;
  const Decimal variacao = ConverterMoeda(texto);
  try {
    TransacaoGuarda transacao;
    // The order before its items, as the export takes them: the two never
    // wait on each other crosswise.
    ExecutarMeu(QStringLiteral("select 1 from ped where cod = $1 for update"), {CodigoAtual()});
    ExcluirPlanoDocumento(Membro, CodigoAtual());
    if (variacao != Decimal())
      ExecutarMeu(QStringLiteral("update iteped set val = round(coalesce(val, 0) + coalesce(val, 0) * $2 / 100, 2) "
                                 "where codped = $1"),
                  {CodigoAtual(), QVariant::fromValue(variacao)});
    ExecutarMeu(QStringLiteral("update ped set valbru = (select coalesce(sum(round((coalesce(quaped, 0) - "
                               "coalesce(quaent, 0)) * coalesce(val, 0), 4)), 0) from iteped where codped = $1) "
                               "where cod = $1"),
                {CodigoAtual()});
    transacao.Confirmar();
  } catch (const std::exception&) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível alterar valores"), 1, 1);
  }
  p->Refresh();
  vAtuSgIte = true;
  dspDataChange();
}

void tcadPed::Exportar1Click() {
  QString erro;
  switch (ExportarPedidos(erro)) {
    case ExportacaoPedido::Desligada: return;
    case ExportacaoPedido::ArquivoExistente:
      ExibirMensagem(QStringLiteral("Arquivo de Exportação Existente"),
                     QStringLiteral("Existe um arquivo de exportação no disquete, envie esse arquivo e apague-o antes de "
                                    "continuar."),
                     4, 1);
      return;
    case ExportacaoPedido::Falhou:
      ExibirMensagem(QStringLiteral("Erro na Exportação"), erro, 1, 1);
      return;
    case ExportacaoPedido::Feita: break;
  }
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  ExibirMensagem(QStringLiteral("Exportação Concluída"), QStringLiteral("A exportação do pedido foi efetuada com sucesso"), 4, 1);
}

void tcadPed::Importa1Click() {
  QString erro;
  if (!ImportarPedidos(erro)) ExibirMensagem(QStringLiteral("Erro na Importação"), erro, 1, 1);
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

void tcadPed::Transporte1Click() {
  if (!CodigoAtual()) return;
  QPointer<TMovTraVol> d;
  if (!CriarFormulario(d)) return;
  d->CodPed = CodigoAtual();
  d->TipMov = QStringLiteral("Ped");
  d->ShowModal();
  delete d;
}

void tcadPed::Lucratividade1Click() {
  if (!CodigoAtual()) return;
  MostrarCustoPedido(QStringLiteral("iteped"), QStringLiteral("mercador"), QStringLiteral("QuaPed"), CodigoAtual(),
                     ValorLiquidoDocumento());
}

void tcadPed::AbrirFinanceirodoPedido1Click() {
  if (Campo("ConRec") != 1) {
    ExibirMensagem(QStringLiteral("Não pode abrir!"), QStringLiteral("O pedido ainda não possui financeiro."), 4, 1);
    return;
  }
  AbrirFinanceiroDocumento(CodigoAtual());
}

void tcadPed::CompararcomTabela1Click() {
  if (!CodigoAtual()) return;
  int resposta = 0;
  PerguntarValor(QStringLiteral("Tabela para Comparar"), QStringLiteral("Tabela"), QString(), 0, resposta, vCodTabPre);
  if (resposta != mrOk) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelComPedTabPre.ini"), [this] { ImprimeComTab(); });
}

namespace {

QString NomePorCodigoComparativo(const char* sql, const QVariant& codigo) {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(sql), {codigo});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

// The table price of a product and the mark of the difference column when
// there is no price to compare: "   NE  " not in the table, "   TZ  " zero.
struct PrecoTabelaComparativo {
  Decimal preco;
  QString marca;
};

PrecoTabelaComparativo PrecoComparativo(const QString& tabela, int codMer) {
  if (tabela.trimmed().isEmpty())
    return {DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from mercador where cod = $1"), {codMer}), 0, 0), {}};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(valven, 0), coalesce(valpro, 0) from itetabpr "
                                                   "where codtabpre = $1 and codmer = $2"),
                                    {tabela.trimmed().toInt(), codMer});
  if (r.Linhas() == 0) return {{}, QStringLiteral("   NE  ")};
  const Decimal valVen = DecimalEm(r, 0, 0), valPro = DecimalEm(r, 0, 1);
  const Decimal preco = valPro > Decimal() ? valPro : valVen;
  return {preco, valVen == Decimal() ? QStringLiteral("   TZ  ") : QString()};
}

QString DiferencaComparativo(const Decimal& pedido, const Decimal& tabela) {
  if (tabela == Decimal()) return QString();
  return FormatarValorItem(QStringLiteral("%7.2f"), (pedido - tabela) * Decimal(100) / tabela);
}

}  // namespace

int tcadPed::CabecalhoComparativo() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, QStringLiteral("Comparativo entre o Pedido e a Tabela de Preço"), 111, 126);
  const QString traco(132, u'-');
  r.ImprimeTexto(1, ++linha, traco);
  const int codCli = Campo("CodCli"), codVen = Campo("CodVen");
  r.ImprimeTexto(1, ++linha, QStringLiteral("Pedido..: ") + QString::number(CodigoAtual()));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Data....: ") + p->FieldByName(QStringLiteral("Dat"))->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente.: ") + QString::number(codCli) + QStringLiteral("  ") +
                                 NomePorCodigoComparativo("select raz from cliente where cod = $1", codCli));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor: ") + QString::number(codVen) + QStringLiteral("  ") +
                                 NomePorCodigoComparativo("select ven from vendedor where cod = $1", codVen));
  const QString tabela = NomePorCodigoComparativo("select tabpre from tabpre where cod = $1", vCodTabPre.trimmed().toInt());
  if (!tabela.isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Tabela..: ") + vCodTabPre.trimmed() + QStringLiteral("  ") + tabela);
  r.ImprimeTexto(1, ++linha, QString(132, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("%Dif:    NE: não encontrado na tabela    TZ: preço de tabela zerado"));
  r.ImprimeTexto(1, ++linha, traco);
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Refer"}, {12, "Produto"}, {48, "Uni"}, {53, "Qtde"},
                                                 {60, "Pedido"}, {70, "Tabela"}, {77, "   %Dif"}, {85, "   Custo"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, traco);
  return linha;
}

void tcadPed::ImprimeComTab() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 132, p);
  int linha = CabecalhoComparativo();
  Decimal totalPedido, totalTabela;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    const auto celula = [&](int c) { return sgIte->item(l, c) ? sgIte->item(l, c)->text() : QString(); };
    const int codMer = celula(2).toInt();
    const Decimal pendente = ConverterMoeda(celula(6)), valor = ConverterMoeda(celula(7));
    const PrecoTabelaComparativo preco = PrecoComparativo(vCodTabPre, codMer);
    const Decimal custo =
        DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(valcus, 0) from mercador where cod = $1"), {codMer}), 0, 0);
    ++linha;
    r.ImprimeTexto(1, linha, celula(3));
    r.ImprimeTexto(12, linha, celula(4).section(u'\r', 0, 0).left(30));
    r.ImprimeTexto(48, linha, celula(5));
    r.ImprimeTexto(51, linha, celula(6));
    r.ImprimeTexto(58, linha, celula(7));
    r.ImprimeTexto(68, linha, FormatarValorItem(QStringLiteral("%8n"), preco.preco));
    r.ImprimeTexto(77, linha, preco.marca.isEmpty() ? DiferencaComparativo(valor, preco.preco) : preco.marca);
    r.ImprimeTexto(85, linha, FormatarValorItem(QStringLiteral("%8n"), custo));
    totalPedido += pendente * valor;
    totalTabela += pendente * preco.preco;
    if (r.texto.EjetarPagina && l + 1 < sgIte->rowCount()) {
      r.EjectTexto();
      linha = CabecalhoComparativo();
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(56, linha, FormatarValorItem(QStringLiteral("%10n"), totalPedido));
  r.ImprimeTexto(66, linha, FormatarValorItem(QStringLiteral("%10n"), totalTabela));
  r.ImprimeTexto(77, linha, DiferencaComparativo(totalPedido, totalTabela));
  r.finalizar(true);
}
