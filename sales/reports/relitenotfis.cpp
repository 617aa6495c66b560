#include "sales/reports/relitenotfis.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/products/mascara_referencia.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relitenotfis.h"

namespace {

// The rows the party fields and the product panel take, top to bottom.
constexpr int kLinhaParteIteNotFis = 136, kPassoIteNotFis = 30;

// The digits of the company's CNPJ in its NF-e settings.
QString CnpjEmitenteIteNotFis() {
  const QString arquivo = Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe;
  return SomenteNumeros(LerValorIni(arquivo, QStringLiteral("Emitente"), QStringLiteral("Cnpj")));
}

QStringList CfopsDaCategoriaIteNotFis(int categoria) {
  Consulta qCfo;
  qCfo.SetConnection(Conexao);
  qCfo.SQL << QStringLiteral("select * from cfo where codcatcfo = :codcatcfo order by cfo");
  qCfo.SetParam(QStringLiteral("codcatcfo"), categoria);
  qCfo.Open();
  QStringList cfops;
  for (qCfo.First(); !qCfo.Eof(); qCfo.Next())
    if (const QString c = qCfo.FieldByName(QStringLiteral("cfo"))->AsString().trimmed(); !c.isEmpty()) cfops << c;
  return cfops;
}

}  // namespace

TRelIteNotFis::TRelIteNotFis(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::TRelIteNotFis ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodCatCfo = ui.eCodCatCfo, eCodCli = ui.eCodCli, eCodFor = ui.eCodFor, eCodMar = ui.eCodMar;
  eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodMer = ui.eCodMer;
  eCodNotFisIni = ui.eCodNotFisIni, eCodNotFisFin = ui.eCodNotFisFin, eCFO = ui.eCFO, pDadPro = ui.pDadPro;
  cbNotAut = ui.cbNotAut, cbNotCan = ui.cbNotCan, rgEntSai = ui.rgEntSai, lbOrd = ui.lbOrd, BitBtn1 = ui.BitBtn1;
  rgEntSai->SetItems({QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Ambas")});
  rgEntSai->SetColumns(3);
  rgEntSai->SetItemIndex(0);
  lbOrd->SetItens({QStringLiteral("Cod|Nota"), QStringLiteral("CodBar|Referência"), QStringLiteral("Mer|Produto"),
                   QStringLiteral("Qua desc|Quantidade"), QStringLiteral("Cfo|CFOP")});
  sqlNf = QStringLiteral(
      "select \n"
      " IteNotFi.CodBar\n"
      ",IteNotFi.Mer\n"
      ",Mercador.CodTam\n"
      ",Mercador.CodPad\n"
      ",IteNotFi.CFO\n"
      ",Sum(IteNotFi.Qua) as Qua\n"
      ",IteNotFi.ValVen as ValUni\n"
      ",Sum(IteNotFi.Qua*IteNotFi.ValVen) as ValTot\n"
      ",NotFis.c c\n"
      ",NotFis.Cod\n"
      ",NotFis.SitNfe\n"
      ",NotFis.Ent\n"
      ",NotFis.DatEmi\n"
      ",NotFis.CodCli\n"
      ",NotFis.RazSoc\n"
      ",NotFis.ValBru\n"
      ",NotFis.ValLiq\n"
      ",NotFis.Can\n"
      ",NotFis.clifor\n"
      ",NotFis.cgc\n"
      "\n"
      "from IteNotFi\n"
      "\n"
      "left join NotFis on NotFis.c=IteNotFi.cNotFis\n"
      "left join Mercador on Mercador.cod=IteNotFi.CodMer\n"
      "\n"
      "/*w*/\n"
      "\n"
      "group by  IteNotFi.CodBar\n"
      ",IteNotFi.Mer\n"
      ",Mercador.CodTam\n"
      ",Mercador.CodPad\n"
      ",IteNotFi.CFO\n"
      ",IteNotFi.ValVen\n"
      ",NotFis.c\n"
      ",NotFis.Cod\n"
      ",NotFis.SitNfe\n"
      ",NotFis.Ent\n"
      ",NotFis.DatEmi\n"
      ",NotFis.CodCli\n"
      ",NotFis.RazSoc\n"
      ",NotFis.ValBru\n"
      ",NotFis.ValLiq\n"
      ",NotFis.Can\n"
      ",NotFis.clifor\n"
      ",NotFis.cgc\n"
      "\n"
      "/*o*/");
  for (int i = 0; i < 3; ++i)
    connect(rgEntSai->Botao(i), &QRadioButton::toggled, this, [this](bool marcado) {
      if (marcado) rgEntSaiClick();
    });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
  rgEntSaiClick();
}

void TRelIteNotFis::rgEntSaiClick() {
  const int tipo = rgEntSai->ItemIndex();
  const bool cliente = tipo != 0, fornecedor = tipo != 1;
  if (!cliente) eCodCli->Clear();
  if (!fornecedor) eCodFor->Clear();
  eCodCli->setVisible(cliente);
  eCodFor->setVisible(fornecedor);
  int y = kLinhaParteIteNotFis;
  for (tEditFind* campo : {eCodCli, eCodFor})
    if (!campo->isHidden()) campo->move(campo->x(), y), y += kPassoIteNotFis;
  pDadPro->move(pDadPro->x(), y);
}

bool TRelIteNotFis::NumerosValidos() {
  const QString ini = eCodNotFisIni->text().trimmed(), fin = eCodNotFisFin->text().trimmed();
  if (ini.isEmpty() && fin.isEmpty()) return true;
  if (ini.isEmpty() || !VerificarInteiro(ini)) {
    ExibirMensagem(QStringLiteral("Não pode consultar"),
                   QStringLiteral("Número inicial do intervalo de nota fiscal é inválido ou vazio. Se você preencheu "
                                  "o campo final do intervalo, é necessário que preencha também o inicial."),
                   1, 1);
    return false;
  }
  if (fin.isEmpty() || !VerificarInteiro(fin)) {
    ExibirMensagem(QStringLiteral("Não pode consultar"),
                   QStringLiteral("Número final do intervalo de nota fiscal é inválido ou vazio. Se você preencheu o "
                                  "campo inicial do intervalo, é necessário que preencha também o final."),
                   1, 1);
    return false;
  }
  return true;
}

// Each typed value found anywhere in the item's CFOP ("510": 5101, 1510);
// without typed text, the CFOPs of the category, none of which matching
// when it has none.
void TRelIteNotFis::CondicoesCfop(CondicoesRelatorio& c) {
  QStringList cfops;
  if (!eCFO->text().trimmed().isEmpty()) {
    for (const QString& v : eCFO->text().split(u',', Qt::SkipEmptyParts))
      if (!v.trimmed().isEmpty()) cfops << v.trimmed();
    if (cfops.isEmpty()) return;
  } else if (eCodCatCfo->IsValid()) {
    cfops = CfopsDaCategoriaIteNotFis(eCodCatCfo->Text().trimmed().toInt());
    if (cfops.isEmpty()) {
      c.Condicao(QStringLiteral("and false"));
      return;
    }
  } else {
    return;
  }
  QStringList ou;
  for (const QString& cfo : cfops)
    ou << QStringLiteral("IteNotFi.Cfo like ") + c.Valor(u'%' + EscaparPadraoLike(cfo) + u'%') +
              QStringLiteral(" escape '\\'");
  c.Condicao(QStringLiteral("and (") + ou.join(QStringLiteral(" or ")) + u')');
}

// Customer codes find the documents of customers, supplier codes those of
// suppliers: the two share the column of the party's code.
void TRelIteNotFis::CondicoesParte(CondicoesRelatorio& c) {
  QStringList partes;
  const std::pair<tEditFind*, const char*> campos[] = {{eCodCli, "C"}, {eCodFor, "F"}};
  for (const auto& [campo, tipo] : campos)
    if (!campo->isHidden() && campo->IsValid())
      partes << QStringLiteral("(upper(NotFis.CliFor) = '") + QLatin1String(tipo) +
                    QStringLiteral("' and NotFis.CodCli = any(") + c.Inteiros(campo->Text()) + QStringLiteral("))");
  if (!partes.isEmpty()) c.Condicao(QStringLiteral("and (") + partes.join(QStringLiteral(" or ")) + u')');
}

void TRelIteNotFis::BitBtn1Click() {
  if (!eDat->IsValid()) {
    ExibirMensagem(QStringLiteral("Erro ao pesquisar"), QStringLiteral("Data de emissão inicial ou final incorreta."),
                   1, 1);
    eDat->SetFocus();
    return;
  }
  if (!NumerosValidos()) return;
  CondicoesRelatorio c;
  c.Periodo(QStringLiteral("NotFis.DatEmi"), QDate::fromString(eDat->DataInicials(), QStringLiteral("dd/MM/yyyy")),
            QDate::fromString(eDat->DataFinals(), QStringLiteral("dd/MM/yyyy")));
  if (!eCodNotFisIni->text().trimmed().isEmpty()) {
    c.Condicao(QStringLiteral("and NotFis.Cod >= ") + c.Valor(eCodNotFisIni->text().trimmed().toInt()));
    c.Condicao(QStringLiteral("and NotFis.Cod <= ") + c.Valor(eCodNotFisFin->text().trimmed().toInt()));
  }
  CondicoesParte(c);
  QStringList excluidas;
  if (!cbNotAut->isChecked()) excluidas << QStringLiteral("3");
  if (!cbNotCan->isChecked()) excluidas << QStringLiteral("5");
  // A document without a state is in none of the excluded ones.
  if (!excluidas.isEmpty())
    c.Condicao(QStringLiteral("and not coalesce(NotFis.SitNfe, -1) = any(") + c.Inteiros(excluidas.join(u',')) + u')');
  CondicoesCfop(c);
  c.Codigos(eCodMar, QStringLiteral("Mercador.CodMar"));
  c.Codigos(eCodSecMer, QStringLiteral("Mercador.CodSecMer"));
  c.Codigos(eCodSubSecMer, QStringLiteral("Mercador.CodSubSecMer"));
  if (eCodMer->IsValid()) c.ListaDigitada(QStringLiteral("IteNotFi.CodBar"), eCodMer->Text());
  if (rgEntSai->ItemIndex() == 0) c.Condicao(QStringLiteral("and NotFis.Ent = 1"));
  if (rgEntSai->ItemIndex() == 1) c.Condicao(QStringLiteral("and NotFis.Ent = 0"));
  c.Condicao(QStringLiteral("and NotFis.CgcEmi = ") + c.Valor(CnpjEmitenteIteNotFis()));
  AbrirConsultaQuadro(q, sqlNf, c, lbOrd->OrdemSql());
  if (q->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Notas não encontradas"),
                   QStringLiteral("Não foram encontradas notas fiscais que atendam a filtragem."), 4, 1);
    return;
  }
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}
