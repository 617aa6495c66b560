// The sales order form: the old-style text prints of the newer form's
// "Venda Antigo" in the style of config [geral] EstOrc ("1" receipt layout,
// "2" 135 columns, "3" the text template \ini\ImpPedSa.ini, "4" the report
// engine with \ini\OrcCli.ini), on the workstation's output of section
// "Individuais.<computer>.ImpOrc" set by "Configurar Venda Antiga".  The
// form's set-up hides both entries while the feature is being switched off.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/impressao/comandos.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/impressao_antiga_venda.h"
#include "sales/order/modelo_texto_venda.h"
#include "sales/order/recebimento_venda.h"
#include "sales/order/valores_impressao_venda.h"

namespace {
const QString kSecaoImpressaoAntiga = QStringLiteral(".ImpOrc");
constexpr int kSorteioAvisoImpressaoAntiga = 5;

QString SecaoSaidaImpressaoAntiga() { return QStringLiteral("Individuais.") + Pg.gNomeComputador + kSecaoImpressaoAntiga; }

QString OpcaoGeralImpressaoAntiga(const char* chave, const char* padrao) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QLatin1String(chave),
                     QLatin1String(padrao));
}

}  // namespace

void tcadPedSai::CriarComandosImpressaoAntiga() {
  SortearAvisoImpressaoAntiga = [] { return int(QRandomGenerator::global()->bounded(9)); };
  auto* imprimir = findChild<QMenu*>(QStringLiteral("Imprimir1"));
  if (!Variante().ImpressaoAntiga || !imprimir) return;
  QAction* separador = imprimir->addSeparator();
  Orcamento1 = imprimir->addAction(QStringLiteral("Venda Antigo"));
  Orcamento1->setObjectName(QStringLiteral("Orcamento1"));
  AoClicar(Orcamento1, [this] { Orcamento1Click(); });
  ConfigurarOrcamento1 = imprimir->addAction(QStringLiteral("Configurar Venda Antiga"));
  ConfigurarOrcamento1->setObjectName(QStringLiteral("ConfigurarOrcamento1"));
  AoClicar(ConfigurarOrcamento1, [this] { ConfigurarOrcamento1Click(); });
  for (QAction* a : {separador, Orcamento1, ConfigurarOrcamento1}) a->setVisible(false);
}

void tcadPedSai::ConfigurarOrcamento1Click() {
  if (!VerificarPermissao(QStringLiteral("ConImpOrc"), Variante().Area, QStringLiteral("Não pode Configurar"))) return;
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoSaidaImpressaoAntiga());
}

void tcadPedSai::Orcamento1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  if (SortearAvisoImpressaoAntiga() == kSorteioAvisoImpressaoAntiga)
    ExibirMensagem(QStringLiteral("Esse Recurso será desativado"),
                   QStringLiteral("O recurso selecionado será desativado nos próximos dias, favor entrar em contato com "
                                  "a empresa Zelkor para receber instruções de como proceder para imprimir suas vendas"),
                   4, 1);
  if (p->Editando()) p->Post();
  if (VerificarPermissao(QStringLiteral("BaiAoImp"), Variante().Area) &&
      p->FieldByName(QStringLiteral("bai"))->AsInteger() == 0) {
    if (!BaixarEstoqueVenda(p->FieldByName(QStringLiteral("cod"))->AsInteger())) {
      ExibirMensagem(QStringLiteral("Erro ao Baixar Estoque"), UltimaMensagemErro, 1, 1);
      return;
    }
    p->Refresh();
  }
  const QString estilo = OpcaoGeralImpressaoAntiga("EstOrc", "1").trimmed();
  TAssRel assistente;
  std::unique_ptr<SaidaTexto> saida;
  int colunas = 0, linhas = 0;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoSaidaImpressaoAntiga(), saida,
                                           {&colunas, &linhas}, 2))
    return;
  vNumCol = 135;
  vNumLin = linhas;
  if (estilo == QLatin1String("1"))
    ImprimirReciboVendaAntiga(MontarVendaTextoAntiga(false), ComandosImpressora, saida->Dispositivo());
  else if (estilo == QLatin1String("2"))
    ImprimirOrcamento135VendaAntiga(MontarVendaTextoAntiga(PerguntarCustosImpressaoAntiga()), saida->Dispositivo());
  else if (estilo == QLatin1String("3"))
    ImprimirPedido(*saida);
  else if (estilo == QLatin1String("4"))
    ImprimirDiretoComLayout(PastaSistema + QStringLiteral("\\ini\\OrcCli.ini"));
  else
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Cupom"), QStringLiteral("Estilo não defino"), 1, 1);
  saida->Fechar();
}

// With the right MudValCus the 135-column layout may print costs: "Não"
// to "Imprimir Valor de Venda".
bool tcadPedSai::PerguntarCustosImpressaoAntiga() {
  if (!VerificarPermissao(QStringLiteral("MudValCus"), Variante().Area)) return false;
  return ExibirMensagem(QStringLiteral("Imprimir Orçamento"), QStringLiteral("Imprimir Valor de Venda"), 2, 2) != 1;
}

VendaTextoAntiga tcadPedSai::MontarVendaTextoAntiga(bool custos) {
  VendaTextoAntiga v;
  const auto campo = [this](const char* nome) { return p->FieldByName(QLatin1String(nome)); };
  v.codigo = campo("cod")->AsInteger();
  v.agora = Relogio::Agora();
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  v.fantasia = empresa.Fantasia;
  v.razao = empresa.Razao;
  v.endereco = OpcaoGeralImpressaoAntiga("Endereco", "");
  v.fone = OpcaoGeralImpressaoAntiga("Fone", "");
  v.filial = OpcaoGeralImpressaoAntiga("Filial", "");
  v.titulo = QCoreApplication::applicationName();
  v.linhasApos = OpcaoGeralImpressaoAntiga("NumLinApo", "0").trimmed().toInt();
  v.numeroLinhas = vNumLin;
  v.desconto = campo("ValDesVis")->AsCurrency() + campo("ValDesAta")->AsCurrency() + campo("ValDes")->AsCurrency();
  v.acrescimo = campo("ValJurPra")->AsCurrency() + campo("ValJur")->AsCurrency();
  v.liquido = campo("ValLiq")->AsCurrency();
  const ResultadoPg vendedor =
      ExecutarMeu(QStringLiteral("select coalesce(ven, '') from vendedor where cod = $1"), {campo("CodVen")->AsInteger()});
  v.vendedor = vendedor.Linhas() > 0 ? TextoEm(vendedor, 0, 0) : QString();
  const ResultadoPg parcelas = ExecutarMeu(
      QStringLiteral("select to_char(dat, 'DD/MM/YYYY'), coalesce(val, 0) from parped where codped = $1 and tip = 'V' "
                     "order by dat, cod"),
      {v.codigo});
  std::vector<std::pair<QString, Decimal>> planos;
  for (int i = 0; i < parcelas.Linhas(); ++i) planos.emplace_back(TextoEm(parcelas, i, 0), DecimalEm(parcelas, i, 1));
  v.parcelas = TextosParcelasVendaAntiga(planos);
  v.tituloOrcamento = custos ? QStringLiteral("Valor de Custo")
                      : VerificarPermissao(QStringLiteral("MudValCus"), Variante().Area) ? QStringLiteral("O R Ç A M E N T O")
                                                                                         : QStringLiteral("Orçamento de Venda");
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    const QString nome = Celula(sgIte, l, 4).section(u'\r', 0, 0);
    v.itens.push_back({Celula(sgIte, l, 3), nome, Celula(sgIte, l, 5), Celula(sgIte, l, 6),
                       Celula(sgIte, l, custos ? 10 : 7), ConverterMoeda(Celula(sgIte, l, custos ? 11 : 8))});
  }
  ClienteTextoAntigo(v);
  return v;
}

// The customer block of the 135-column layout.
void tcadPedSai::ClienteTextoAntigo(VendaTextoAntiga& v) {
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select coalesce(c.raz, ''), coalesce(c.cgc, ''), coalesce(c.fon, ''), coalesce(c.rua, ''), "
                     "coalesce(c.bai, ''), d.cod is not null, coalesce(d.cid, ''), coalesce(d.uf, ''), "
                     "coalesce(c.cep, '') from cliente c left join cidade d on d.cod = c.codcid where c.cod = $1"),
      {p->FieldByName(QStringLiteral("CodCli"))->AsInteger()});
  v.clienteExiste = c.Linhas() > 0;
  if (v.clienteExiste) {
    v.cliente = TextoEm(c, 0, 0), v.cgc = TextoEm(c, 0, 1), v.foneCliente = TextoEm(c, 0, 2);
    v.rua = TextoEm(c, 0, 3), v.bairro = TextoEm(c, 0, 4);
    v.cidadeExiste = TextoEm(c, 0, 5) == QLatin1String("t");
    v.cidade = TextoEm(c, 0, 6), v.uf = TextoEm(c, 0, 7), v.cep = TextoEm(c, 0, 8);
  }
  v.mostrarObservacao = VerificarPermissao(QStringLiteral("VisObs"), Variante().Area);
  QString obs = p->FieldByName(QStringLiteral("Obs"))->AsString();
  obs.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  v.observacao = obs.isEmpty() ? QStringList{QString()} : obs.split(u'\n');
}

void tcadPedSai::ImprimirPedido(SaidaTexto& saida) {
  ContextoModeloVenda c;
  c.venda = p;
  c.totQuaVen = Celula(sgTot, 0, 6);
  c.totPesLiq = Celula(sgTot, 0, 13);
  c.totPesBru = Celula(sgTot, 0, 14);
  const auto [mercadorias, servicos] = ValoresMercadoriasServicosVenda(sgIte);
  c.valMer = mercadorias;
  c.valPreSer = servicos;
  ImprimirModeloTextoVenda(c, saida.Dispositivo());
}
