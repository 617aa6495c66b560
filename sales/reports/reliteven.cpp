#include "sales/reports/reliteven.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "business/configuracao.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "purchasing/representative/movcomrep.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/grade_itens_vendidos.h"
#include "ui_reliteven.h"

namespace {
constexpr int kReferenciaIteVen = 0, kDescricaoIteVen = 1, kQuantidadeIteVen = 2;
const QString kFornecedoresIteVen = QStringLiteral("TMovComRep");

QString TextoCampoIteVen(const tEditFind* e) { return e->Text().trimmed(); }

// The one condition of a typed code list ("3" or "3,5").
void ListaCodigosIteVen(CondicoesRelatorio& c, const tEditFind* campo, const QString& coluna) {
  const QString texto = TextoCampoIteVen(campo);
  if (!texto.isEmpty()) c.Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" = any(") + c.Inteiros(texto) + u')');
}
}  // namespace

trelIteVen::trelIteVen(QWidget* dono) : TForm(dono) {
  qIteVen = CriarConsultaRelatorio(this, QStringLiteral("qIteVen"));
  qItePed = CriarConsultaRelatorio(this, QStringLiteral("qItePed"));
  qMer = CriarConsultaRelatorio(this, QStringLiteral("qMer"));
  Ui::trelIteVen ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodMer = ui.eCodMer, eCodMar = ui.eCodMar;
  eCodCli = ui.eCodCli, eCodFor = ui.eCodFor, eCodTabPre = ui.eCodTabPre, eCodVen = ui.eCodVen, eCodCat = ui.eCodCat;
  eDatPreFat = ui.eDatPreFat, eCodEstMer = ui.eCodEstMer, eCodGenMer = ui.eCodGenMer;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, pEstGen = ui.pEstGen;
  rbMovPed = ui.rbMovPed, rbMovVen = ui.rbMovVen, cbMovPedPen = ui.cbMovPedPen, cbMovPedEfe = ui.cbMovPedEfe;
  cbEst = ui.cbEst, cbVal = ui.cbVal, cbVisValVen = ui.cbVisValVen, cbVisMar = ui.cbVisMar, cbEstDis = ui.cbEstDis;
  cbNaoVen = ui.cbNaoVen, cbApeNaoVen = ui.cbApeNaoVen, rgOrd = ui.rgOrd, bImp = ui.bImp;
  rgOrd->SetItems({QStringLiteral("Referência"), QStringLiteral("Descrição"), QStringLiteral("Quantidade")});
  rgOrd->SetItemIndex(kDescricaoIteVen);

  // "8.2" (decimals after the point) gives "%10.2n".
  const QString forma = LerTabelaConfig(QStringLiteral("ForValUniVen"), QStringLiteral("8.2"));
  const qsizetype ponto = forma.indexOf(u'.');
  vForValUniVen = QStringLiteral("%10") + (ponto >= 0 ? forma.mid(ponto) : forma) + u'n';

  PrepararFormulario(*this);
  sqlIteVen = QStringLiteral(
      "select \n  mercador.Cod,\n  mercador.CodBar,\n  mercador.Mer,\n  mercador.Uni,\n  Ite.quaVen qua,\n"
      "  Ite.ValVen val,\n  Ite.QuaVen*Ite.ValVen ValCom,\n  mercador.codpad,\n  mercador.codtam,\n"
      "  mercador.valven,\n  Mov.valliq,\n  Mov.valbru,\n  Mov.valdestro,\n  mov.codCat\n\n"
      "from ItePedSa Ite\nleft join PedSai Mov on Mov.cod  = Ite.codped\n"
      "left join Mercador on Mercador.cod = Ite.codmer\nleft join cliente on cliente.cod = Mov.codcli\n\n/*w*/\n/*o*/");
  sqlItePed = QStringLiteral(
      "select \n  mercador.Cod,\n  mercador.CodBar,\n  mercador.Mer,\n  mercador.Uni,\n  Ite.quaPed,\n  Ite.quaEnt,\n"
      "  Ite.val,\n  Ite.QuaPed*Ite.Val ValCom,\n  mercador.codpad,\n  mercador.codtam,\n  mercador.Valven,\n"
      "  1 ValBru,\n  1 ValLiq,\n  0 ValDesTro,\n  Mov.CodCat\n\n"
      "from ItePed Ite\nleft join Ped Mov on Mov.cod  = Ite.codped\n"
      "left join Mercador on Mercador.cod = Ite.codmer\nleft join cliente on cliente.cod = Mov.codcli\n\n/*w*/\n/*o*/");
  sqlMer = QStringLiteral(
      "select \n  mercador.Cod,\n  mercador.CodBar,\n  mercador.Mer,\n  mercador.Uni,\n  0 qua,\n  0 val,\n"
      "  0 ValCom,\n  mercador.codpad,\n  mercador.codtam,\n  mercador.valven\n\nfrom Mercador\n\n/*w*/\n/*o*/");

  // Values are seen only with their right.
  const bool valores = VerificarPermissao(QStringLiteral("VisValVen"), QStringLiteral("RelIteVen"));
  for (QCheckBox* c : {cbVal, cbVisValVen}) {
    c->setEnabled(valores);
    if (!valores) c->setChecked(false);
  }
  // The supplier's products come from the purchase-through-representative
  // form; without it the filter has nothing to ask.
  temFornecedor_ = FormularioRegistrado(kFornecedoresIteVen);
  eCodFor->setVisible(temFornecedor_);
  cbApeNaoVen->setEnabled(cbNaoVen->isChecked());
  if (!cbNaoVen->isChecked()) cbApeNaoVen->setChecked(false);

  connect(rbMovPed, &QRadioButton::clicked, this, [this] { rbMovPedClick(); });
  connect(rbMovVen, &QRadioButton::clicked, this, [this] { rbMovVenClick(); });
  for (QCheckBox* estado : {cbMovPedPen, cbMovPedEfe})
    connect(estado, &QCheckBox::clicked, this, [this] {
      rbMovPed->setChecked(true);
      rbMovVen->setChecked(false);
      rbMovPedClick();
    });
  connect(cbNaoVen, &QCheckBox::toggled, this, [this](bool marcado) {
    cbApeNaoVen->setEnabled(marcado);
    if (!marcado) cbApeNaoVen->setChecked(false);
  });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
}

void trelIteVen::showEvent(QShowEvent* e) {
  pEstGen->setVisible(OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao")));
  eCodEstMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("EstMer")));
  eCodGenMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("GenMer")));
  TForm::showEvent(e);
}

void trelIteVen::rbMovPedClick() {
  setWindowTitle(QStringLiteral("Relatório de Itens Pedidos"));
  cbEstDis->setEnabled(true);
  cbEstDis->setChecked(false);
  rbMovPed->setChecked(true);
  rbMovVen->setChecked(false);
  cbMovPedPen->setEnabled(true);
  cbMovPedEfe->setEnabled(true);
}

void trelIteVen::rbMovVenClick() {
  setWindowTitle(QStringLiteral("Relatório de Itens Vendidos"));
  rbMovVen->setChecked(true);
  rbMovPed->setChecked(false);
  for (QCheckBox* c : {cbMovPedPen, cbMovPedEfe, cbEstDis}) {
    c->setChecked(false);
    c->setEnabled(false);
  }
}

bool trelIteVen::Pedido() const { return rbMovPed->isChecked(); }

// Without the right to list every seller the user lists only his own.
bool trelIteVen::VendedorPermitido() {
  if (VerificarPermissao(QStringLiteral("VenLiv"), QStringLiteral("RelIteVen"))) return true;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from vendedor where codusu = :usu order by cod limit 1");
  q.SetParam(QStringLiteral("usu"), ConverterInteiro(Pg.gCodUsuario));
  q.Open();
  codVenUsu_ = q.Eof() ? QString() : q.FieldByName(QStringLiteral("cod"))->AsString().trimmed();
  const QString digitado = TextoCampoIteVen(eCodVen);
  if (digitado != codVenUsu_ || (digitado.isEmpty() && codVenUsu_.isEmpty())) {
    ExibirMensagem(QStringLiteral("Sem permissão"),
                   QStringLiteral("Você não tem permissão de consultar as vendas de outros vendedores"), 4, 1);
    return false;
  }
  return true;
}

bool trelIteVen::Recusado() {
  QString motivo;
  if (cbEstDis->isChecked() && cbVal->isChecked())
    motivo = QStringLiteral("Você pode selecionar Estoque disponível OU Valores, os dois juntos não cabem na impressão.");
  else if (cbEstDis->isChecked() && rbMovVen->isChecked())
    motivo = QStringLiteral("Se o movimento escolhido for venda não há sentido em mostrar o estoque disponível.");
  if (motivo.isEmpty()) return false;
  ExibirMensagem(QStringLiteral("Não pode emitir o relatório!"), motivo, 4, 1);
  return true;
}

// Section, sub-section and product: shared by the movement and by the
// products without movement.
void trelIteVen::CondicoesProduto(CondicoesRelatorio& c) {
  ListaCodigosIteVen(c, eCodSecMer, QStringLiteral("mercador.codsecmer"));
  ListaCodigosIteVen(c, eCodSubSecMer, QStringLiteral("mercador.codsubsecmer"));
  if (!TextoCampoIteVen(eCodMer).isEmpty())
    c.Condicao(QStringLiteral("and mercador.codbar = ") + c.Valor(TextoCampoIteVen(eCodMer)));
}

void trelIteVen::MontarCondicoes(CondicoesRelatorio& c) {
  CondicoesProduto(c);
  ListaCodigosIteVen(c, eCodMar, QStringLiteral("mercador.codmar"));
  ListaCodigosIteVen(c, eCodCli, QStringLiteral("mov.codcli"));
  ListaCodigosIteVen(c, eCodVen, QStringLiteral("mov.codven"));
  ListaCodigosIteVen(c, eCodCat, QStringLiteral("mov.codcat"));
  if (!eDatIni->text().remove(u'/').trimmed().isEmpty() && ValidarIntervaloDatas(eDatIni, eDatFin, true)) {
    c.Condicao(QStringLiteral("and mov.dat >= ") + c.Valor(ConverterData(eDatIni->text())));
    c.Condicao(QStringLiteral("and mov.dat <= ") + c.Valor(ConverterData(eDatFin->text())));
  }
  // Station and genre exist only in installations whose products carry them.
  if (OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao"))) {
    if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("codgenmer")))
      ListaCodigosIteVen(c, eCodGenMer, QStringLiteral("mercador.codgenmer"));
    if (ExisteColuna(QStringLiteral("mercador"), QStringLiteral("codestmer")))
      ListaCodigosIteVen(c, eCodEstMer, QStringLiteral("mercador.codestmer"));
  }
  if (eDatPreFat->IsValid())
    c.Periodo(QStringLiteral("mov.datprefat"), ConverterData(eDatPreFat->DataInicials()),
              ConverterData(eDatPreFat->DataFinals()));
  if (Pedido() && cbMovPedPen->isChecked() != cbMovPedEfe->isChecked())
    c.Condicao(cbMovPedPen->isChecked() ? QStringLiteral("and Ite.QuaPed - Ite.QuaEnt > 0")
                                        : QStringLiteral("and Ite.QuaEnt > 0"));
}

QString trelIteVen::Ordem() const {
  return rgOrd->ItemIndex() == kReferenciaIteVen ? QStringLiteral("order by codbar,codpad")
                                                 : QStringLiteral("order by mer,codpad");
}

void trelIteVen::bImpClick() {
  if (!VendedorPermitido()) return;
  if (rbMovPed->isChecked() && !cbMovPedPen->isChecked() && !cbMovPedEfe->isChecked()) {
    cbMovPedPen->setChecked(true);
    cbMovPedEfe->setChecked(true);
  }
  if (!rbMovPed->isChecked() && !rbMovVen->isChecked()) rbMovVen->setChecked(true);
  LisDadCat.clear();
  if (Recusado()) return;
  Consulta* q = Pedido() ? qItePed : qIteVen;
  CondicoesRelatorio condicoes;
  MontarCondicoes(condicoes);
  AbrirConsultaQuadro(q, Pedido() ? sqlItePed : sqlIteVen, condicoes, Ordem());
  if (cbNaoVen->isChecked()) {
    CondicoesRelatorio produtos;
    CondicoesProduto(produtos);
    produtos.Condicao(QStringLiteral("and (mercador.ativo=1 or mercador.ativo is null)"));
    AbrirConsultaQuadro(qMer, sqlMer, produtos, Ordem());
  }
  if (q->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Não existe informação!"),
                   QStringLiteral("Nenhum item satisfaz as opções de filtragem informadas."), 4, 1);
    return;
  }
  if (!ListarFornecedor()) return;
  sg = ListaItensVendidos();
  CarregarMovimento(*q);
  if (cbNaoVen->isChecked()) AcrescentarSemMovimento();
  ManterNaoVendidos();
  MontarGradeImpressao();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
  LisDadCat.clear();
}

// The supplier's references, from the purchase-through-representative form
// made for the question and freed after it.
bool trelIteVen::ListarFornecedor() {
  referenciasFornecedor_.clear();
  filtrarFornecedor_ = false;
  const QString codigo = temFornecedor_ ? TextoCampoIteVen(eCodFor) : QString();
  if (codigo.isEmpty()) return true;
  std::unique_ptr<TForm> form(CriarPorClasse(kFornecedoresIteVen, this));
  auto* fornecedores = qobject_cast<TMovComRep*>(form.get());
  if (!fornecedores) return false;
  fornecedores->ListarMercadoria(ConverterInteiro(codigo));
  TDataSet& tMer = *fornecedores->tMer;
  for (tMer.First(); !tMer.Eof(); tMer.Next())
    referenciasFornecedor_.insert(tMer.FieldByName(QStringLiteral("codbar"))->AsString().trimmed());
  filtrarFornecedor_ = true;
  return true;
}

bool trelIteVen::ForaDoFornecedor(const QString& referencia) const {
  return filtrarFornecedor_ && !referenciasFornecedor_.contains(referencia.trimmed());
}

void trelIteVen::SomarCategoria(const QString& cod, const Decimal& quantidade, const Decimal& valor) {
  for (tTotCat& t : LisDadCat)
    if (t.cod == cod) {
      t.QuaCat += quantidade;
      t.ValComCat += valor;
      return;
    }
  LisDadCat.append(tTotCat{cod, quantidade, valor});
}

void trelIteVen::CarregarMovimento(Consulta& q) {
  const bool valores = cbVal->isChecked();
  const bool pedido = Pedido(), pendente = cbMovPedPen->isChecked(), efetivado = cbMovPedEfe->isChecked();
  const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
  for (q.First(); !q.Eof(); q.Next()) {
    const QString referencia = campo("codbar")->AsString();
    if (ForaDoFornecedor(referencia)) continue;
    const Decimal bruto = campo("valbru")->AsCurrency();
    // The exchange value is not a discount: it goes back into the net.
    const Decimal fator =
        bruto == Decimal() ? Decimal(1) : (campo("valliq")->AsCurrency() + campo("valdestro")->AsCurrency()) / bruto;
    const Decimal unitario = valores ? campo("val")->AsCurrency() * fator : Decimal();
    Decimal quantidade;
    if (!pedido) quantidade = campo("qua")->AsCurrency();
    else if (pendente && efetivado) quantidade = campo("quaped")->AsCurrency();
    else if (pendente) quantidade = campo("quaped")->AsCurrency() - campo("quaent")->AsCurrency();
    else quantidade = campo("quaent")->AsCurrency();
    const Decimal valor = quantidade * unitario;
    QStringList linha = LinhaItensVendidos();
    linha[kCodIteVen] = campo("cod")->AsString();
    linha[kRefIteVen] = referencia;
    linha[kMerIteVen] = campo("mer")->AsString();
    linha[kQuaIteVen] = TextoItensVendidos(quantidade);
    linha[kValIteVen] = TextoItensVendidos(unitario);
    linha[kValComIteVen] = TextoItensVendidos(valor);
    linha[kCorIteVen] = campo("codpad")->AsString();
    linha[kTamIteVen] = campo("codtam")->AsString();
    sg.linhas.push_back(linha);
    SomarCategoria(campo("codcat")->AsString().trimmed(), ConverterMoeda(linha[kQuaIteVen]),
                   valores ? ConverterMoeda(linha[kValComIteVen]) : Decimal());
  }
}

// Active products the period did not move, with nothing sold.
void trelIteVen::AcrescentarSemMovimento() {
  QSet<QString> listados;
  for (const QStringList& l : sg.linhas) listados.insert(l[kCodIteVen]);
  const auto campo = [this](const char* nome) { return qMer->FieldByName(QLatin1String(nome)); };
  for (qMer->First(); !qMer->Eof(); qMer->Next()) {
    const QString referencia = campo("codbar")->AsString();
    if (ForaDoFornecedor(referencia)) continue;
    if (listados.contains(campo("cod")->AsString())) continue;
    QStringList linha = LinhaItensVendidos();
    linha[kCodIteVen] = campo("cod")->AsString();
    linha[kRefIteVen] = referencia;
    linha[kMerIteVen] = campo("mer")->AsString();
    linha[kQuaIteVen] = linha[kValIteVen] = linha[kValComIteVen] = QStringLiteral("0");
    linha[kCorIteVen] = campo("codpad")->AsString();
    linha[kTamIteVen] = campo("codtam")->AsString();
    sg.linhas.push_back(linha);
  }
}

// "Apenas não Vendidos": a row sold in whole units goes.
void trelIteVen::ManterNaoVendidos() {
  if (!cbApeNaoVen->isChecked()) return;
  std::erase_if(sg.linhas, [](const QStringList& l) { return ConverterInteiro(l[kQuaIteVen]) > 0; });
}

void trelIteVen::MontarGradeImpressao() {
  sgImp = GradeItensVendidos(sg);
  const QHash<QString, QString> cores = CoresItensVendidos();
  for (QStringList& l : sgImp.linhas) {
    const auto cor = cores.constFind(l[kCorIteVen].trimmed());
    if (cor != cores.cend()) l[kNomeCorIteVen] = *cor;
    l[kQuaIteVen] = l[kQuaIteVen].rightJustified(10, u'0');
  }
  switch (rgOrd->ItemIndex()) {
    case kReferenciaIteVen: OrdenarItensVendidos(sgImp, {kRefIteVen, kNomeCorIteVen}, 0); break;
    case kQuantidadeIteVen: OrdenarItensVendidos(sgImp, {kQuaIteVen, kMerIteVen, kNomeCorIteVen}, 1); break;
    default: OrdenarItensVendidos(sgImp, {kMerIteVen, kNomeCorIteVen}, 0); break;
  }
}
