#include "sales/reports/relcarped.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/painel_status.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/grade_itens_vendidos.h"
#include "ui_relcarped.h"

namespace {
constexpr int kLarguraCarPed = 132;
constexpr int kReferenciaCarPed = 0, kDescricaoCarPed = 1;

QString NumeroCarPed(const Decimal& v, int largura) { return FormatoNDecimal(v, largura); }
}  // namespace

trelCarPed::trelCarPed(QWidget* dono) : TForm(dono) {
  qMer = CriarConsultaRelatorio(this, QStringLiteral("qMer"));
  Ui::trelCarPed ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodMer = ui.eCodMer, eCodCli = ui.eCodCli, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin;
  rgOrd = ui.rgOrd, bImp = ui.bImp, lRod = ui.lRod, lDat = ui.lDat, lHor = ui.lHor;
  rgOrd->SetItems({QStringLiteral("Referência"), QStringLiteral("Descrição")});
  rgOrd->SetItemIndex(kDescricaoCarPed);
  PrepararFormulario(*this);
  sql = QStringLiteral(
      "select \n  mercador.CodBar,\n  mercador.Mer,\n  mercador.Uni,\n  ItePedSa.quaVen qua,\n  ItePedSa.ValVen val,\n"
      "  ItePedSa.QuaVen*ItePedSa.ValVen ValCom,\n  mercador.codpad,\n  mercador.codtam\n\n"
      "from ItePedSa\nleft join PedSai on PedSai.cod  = ItePedSa.codped\n"
      "left join Mercador on Mercador.cod = ItePedSa.codmer\nleft join cliente on cliente.cod = PedSai.codcli\n\n"
      "/*w*/\n/*o*/");
  LigarPainelStatus(*this, lRod, lDat, lHor);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
}

void trelCarPed::bImpClick() {
  CondicoesRelatorio c;
  if (!eCodSecMer->Text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and mercador.codsecmer = any(") + c.Inteiros(eCodSecMer->Text().trimmed()) + u')');
  if (!eCodMer->Text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and mercador.codbar = ") + c.Valor(eCodMer->Text().trimmed()));
  if (!eCodCli->Text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and PedSai.codcli = any(") + c.Inteiros(eCodCli->Text().trimmed()) + u')');
  if (ValidarData(eDatIni->text())) {
    c.Condicao(QStringLiteral("and PedSai.dat >= ") + c.Valor(ConverterData(eDatIni->text())));
    c.Condicao(QStringLiteral("and PedSai.dat <= ") + c.Valor(ConverterData(eDatFin->text())));
  }
  AbrirConsultaQuadro(qMer, sql, c,
                      rgOrd->ItemIndex() == kReferenciaCarPed ? QStringLiteral("order by codbar,codpad")
                                                              : QStringLiteral("order by mer,codpad"));
  // Nothing sold: nothing to print, nothing to say.
  if (qMer->IsEmpty()) return;
  MontarLista();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
}

void trelCarPed::MontarLista() {
  const QHash<QString, QString> cores = CoresItensVendidos();
  sg = ListaItensVendidos();
  const auto campo = [this](const char* nome) { return qMer->FieldByName(QLatin1String(nome)); };
  for (qMer->First(); !qMer->Eof(); qMer->Next()) {
    QStringList linha = LinhaItensVendidos();
    linha[kRefIteVen] = campo("codbar")->AsString();
    linha[kMerIteVen] = campo("mer")->AsString();
    linha[kQuaIteVen] = TextoItensVendidos(campo("qua")->AsCurrency());
    linha[kValIteVen] = TextoItensVendidos(campo("val")->AsCurrency());
    linha[kValComIteVen] = TextoItensVendidos(campo("valcom")->AsCurrency());
    const QString cor = campo("codpad")->AsString().trimmed();
    linha[kCorIteVen] = cores.value(cor, cor);
    linha[kTamIteVen] = campo("codtam")->AsString();
    sg.linhas.push_back(linha);
  }
  sgImp = GradeItensVendidos(sg);
  if (rgOrd->ItemIndex() == kReferenciaCarPed)
    OrdenarItensVendidos(sgImp, {kRefIteVen, kCorIteVen}, 0);
  else
    OrdenarItensVendidos(sgImp, {kMerIteVen, kCorIteVen}, 0);
}

void trelCarPed::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int l = ImprimirCabecalhoTexto(r, windowTitle(), kLarguraCarPed - 21, kLarguraCarPed - 6);
  r.ImprimeTexto(1, ++l, QString(kLarguraCarPed, u'-'));
  const auto filtro = [&](const char* rotulo, const tEditFind* campo) {
    if (!campo->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++l, QString::fromUtf8(rotulo) + campo->Descricao());
  };
  filtro("Seção Merc.: ", eCodSecMer);
  filtro("Mercadoria.: ", eCodMer);
  filtro("Cliente....: ", eCodCli);
  if (ValidarData(eDatIni->text()))
    r.ImprimeTexto(1, ++l, QStringLiteral("Data Venda.: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text());
  r.ImprimeTexto(1, ++l, QString(kLarguraCarPed, u'='));
  ++l;
  r.ImprimeTexto(1, l, QStringLiteral("Referencia"));
  r.ImprimeTexto(15, l, QStringLiteral("Mercadoria"));
  if (RegCli.Cadastro[EmpresaAtual].CadMer_Padrao) r.ImprimeTexto(50, l, QStringLiteral("Cor"));
  r.ImprimeTexto(65, l, QStringLiteral("   Quant"));
  r.ImprimeTexto(73, l, QStringLiteral("  VlrVenda"));
  r.ImprimeTexto(85, l, QStringLiteral("  VlrTotal"));
  if (RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho)
    for (int k = kTamanhosIteVen; k < sgImp.titulos.size(); ++k) r.ImprimeTexto(4 * k + 39, l, sgImp.titulos[k].trimmed());
  r.ImprimeTexto(1, ++l, QString(kLarguraCarPed, u'-'));
}

void trelCarPed::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, qMer);
  const bool cores = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  const bool tamanhos = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  Cabecalho();
  Decimal quaRef, valRef, quaGeral, valGeral;
  const int ultima = int(sgImp.linhas.size()) - 1;
  for (int i = 0; i <= ultima; ++i) {
    const QStringList& row = sgImp.linhas[i];
    const Decimal quantidade = ConverterMoeda(row[kQuaIteVen]), valor = ConverterMoeda(row[kValComIteVen]);
    const int l = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, l, row[kRefIteVen]);
    r.ImprimeTexto(15, l, row[kMerIteVen].left(30));
    if (cores) r.ImprimeTexto(50, l, row[kCorIteVen]);
    r.ImprimeTexto(65, l, NumeroCarPed(quantidade, 8));
    r.ImprimeTexto(73, l, NumeroCarPed(ConverterMoeda(row[kValIteVen]), 10));
    r.ImprimeTexto(85, l, NumeroCarPed(valor, 10));
    if (tamanhos)
      for (int k = kTamanhosIteVen; k < row.size(); ++k)
        if (!row[k].isEmpty()) r.ImprimeTexto(4 * k + 36, l, row[k]);
    quaRef += quantidade, valRef += valor, quaGeral += quantidade, valGeral += valor;
    if (tamanhos && (i == ultima || sgImp.linhas[i + 1][kRefIteVen] != row[kRefIteVen])) {
      const int lt = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, lt, QStringLiteral("Totais da Ref.:"));
      r.ImprimeTexto(63, lt, NumeroCarPed(quaRef, 10));
      r.ImprimeTexto(85, lt, NumeroCarPed(valRef, 10));
      r.ImprimeTexto(1, lt + 1, QString(kLarguraCarPed, u'-'));
      r.texto.LinhaAtualTexto += 1;
      quaRef = valRef = Decimal();
    }
    if (r.texto.EjetarPagina && i < ultima) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  const int l = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, l, QStringLiteral("Totais:"));
  r.ImprimeTexto(63, l, NumeroCarPed(quaGeral, 10));
  r.ImprimeTexto(85, l, NumeroCarPed(valGeral, 10));
  r.finalizar(true);
}
