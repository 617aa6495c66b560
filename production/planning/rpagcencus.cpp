#include "production/planning/rpagcencus.h"

#include <QCheckBox>
#include <QDate>
#include <QHash>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/mensagem.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_rpagcencus.h"

namespace {

// The columns of the report query, in the order it selects them.
enum ColunaPagCenCus { kPcCod, kPcDat, kPcCodCelOri, kPcCodPedPro, kPcCenCus, kPcQua, kPcCodBar, kPcMer };

// The field of a sort item without its table ("Transfer.CodCelOri|..." gives "codcelori").
QString CampoQuebraPagCenCus(const QString& item) {
  const QString campo = item.section(u'|', 0, 0).trimmed();
  return campo.section(u'.', -1).toLower();
}

int ColunaQuebraPagCenCus(const QString& campo) {
  if (campo == QLatin1String("dat")) return kPcDat;
  if (campo == QLatin1String("codpedpro")) return kPcCodPedPro;
  return kPcCodCelOri;
}

QString DataPagCenCus(const QString& iso) {
  const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

TRelPagCenCus::TRelPagCenCus(QWidget* dono) : TForm(dono) {
  Ui::TRelPagCenCus ui;
  ui.setupUi(this);
  eCodCenCus = ui.eCodCenCus, eTra = ui.eTra, ePag = ui.ePag, cbPag = ui.cbPag, cbNaoPag = ui.cbNaoPag;
  eCodPedPro = ui.eCodPedPro, lbOrd = ui.lbOrd, bPes = ui.bPes;
  eCodPedPro->setValidator(new QIntValidator(0, 2147483647, eCodPedPro));
  eCodCenCus->SetCampoSql(QStringLiteral("Transfer.CodCelOri"));
  eTra->SetCampoSql(QStringLiteral("Transfer.Dat"));
  ePag->SetCampoSql(QStringLiteral("Transfer.DatPag"));
  lbOrd->SetItens({QStringLiteral("Transfer.CodCelOri|Centro de Custo"), QStringLiteral("Transfer.Dat|Data de Emissão"),
                   QStringLiteral("Transfer.CodPedPro|Núm.Produção")});
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  PrepararFormulario(*this);
  sql = QStringLiteral(
      "select transfer.Cod, transfer.Dat, transfer.CodCelOri, transfer.CodPedPro, CenCus.CenCus, "
      "Sum(IteTra.Qua) Qua, Mercador.CodBar, Mercador.Mer\n"
      "from Transfer left join CenCus on CenCus.Cod = Transfer.CodCelOri\n"
      "left join IteTra on IteTra.CodTra = Transfer.Cod\n"
      "left join Mercador on Mercador.Cod = IteTra.CodMer\n"
      "/*w*/\n"
      "group by transfer.Cod, transfer.Dat, transfer.CodCelOri, transfer.CodPedPro, CenCus.CenCus, "
      "Mercador.CodBar, Mercador.Mer\n"
      "/*o*/");
  // Within one order and destination the first unit value read is the one
  // used; the items' own order decides which that is.
  sqlVal = QStringLiteral(
      "select CodPedPro,CodCelDes,Val from transfer left join itetra on itetra.codtra = transfer.cod\n"
      "/*w*/\n"
      "order by codpedpro, codceldes, transfer.cod, itetra.cod");
}

TRelPagCenCus::~TRelPagCenCus() = default;

void TRelPagCenCus::bPesClick() {
  if (CentroInterno() || !Ler()) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

// An internal cost centre pays nobody: it is refused before any reading.
bool TRelPagCenCus::CentroInterno() {
  const QString codigo = eCodCenCus->Text().trimmed();
  if (codigo.isEmpty()) return false;
  QString codigos = codigo;
  codigos.remove(u' ');
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select 1 from cencus where cod::text = any(string_to_array($1, ',')) and usaint = 1"), {codigos});
  if (r.Linhas() == 0) return false;
  ExibirMensagem(QStringLiteral("Não pode consultar"),
                 QStringLiteral("Centro de Custo informado é Interno, favor conferir essa informação no Cadastro > "
                                "Centro de Custo"),
                 1, 1);
  return true;
}

bool TRelPagCenCus::Ler() {
  for (tEditFind* e : {eCodCenCus, eTra, ePag})
    if (!e->Text().trimmed().isEmpty() && !e->IsValid()) return false;
  const QString cenCus = eCodCenCus->Text().trimmed();
  CondicoesRequisicao c;
  // The search field quotes every code it holds.
  if (!cenCus.isEmpty()) c.Linha(eCodCenCus->Where());
  c.Linha(QStringLiteral("and (cencus.usaint <>1 or cencus.usaint is null)"));
  if (!eTra->DataSql().isEmpty()) c.Linha(QStringLiteral("and Transfer.Dat") + eTra->DataSql());
  const QString pedPro = eCodPedPro->text().trimmed();
  if (!pedPro.isEmpty()) c.Valor(QStringLiteral("and Transfer.CodPedPro = %1::integer"), pedPro);
  if (!ePag->DataSql().isEmpty()) c.Linha(QStringLiteral("and Transfer.DatPag") + ePag->DataSql());
  if (cbPag->isChecked() || cbNaoPag->isChecked()) {
    QString pagas = QStringLiteral("and (");
    if (cbPag->isChecked()) pagas += QStringLiteral("(Transfer.Pag=1)");
    if (cbPag->isChecked() && cbNaoPag->isChecked()) pagas += QStringLiteral("or");
    if (cbNaoPag->isChecked()) pagas += QStringLiteral("(Transfer.Pag=0 or Transfer.Pag is null)");
    c.Linha(pagas + u')');
  }
  // Rows equal in every sort item keep the order of their transfer and reference.
  QString ordem = lbOrd->OrdemSql();
  ordem += (ordem.isEmpty() ? QStringLiteral("order by ") : QStringLiteral(",")) +
           QStringLiteral("Transfer.Cod, Mercador.CodBar");
  const ResultadoPg r = ExecutarMeu(c.Montar(sql, ordem), c.Valores());

  CondicoesRequisicao cv;
  if (!cenCus.isEmpty()) cv.Linha(QStringLiteral("and Transfer.CodCelDes ") + eCodCenCus->StringSql());
  const ResultadoPg v = ExecutarMeu(cv.Montar(sqlVal, {}), cv.Valores());
  QHash<QString, Decimal> unitarios;  // first value by order and destination
  for (int l = 0; l < v.Linhas(); ++l) {
    const QString chave = TextoEm(v, l, 0) + u'|' + TextoEm(v, l, 1);
    if (!unitarios.contains(chave)) unitarios.insert(chave, DecimalEm(v, l, 2));
  }

  const QStringList itens = lbOrd->Itens();
  const int quebra = ColunaQuebraPagCenCus(itens.isEmpty() ? QString() : CampoQuebraPagCenCus(itens.first()));
  linhas_.clear();
  for (int l = 0; l < r.Linhas(); ++l) {
    // A transfer with no origin left no cost centre.
    if (InteiroEm(r, l, kPcCodCelOri) == 0) continue;
    Linha x;
    x.codPedPro = TextoEm(r, l, kPcCodPedPro), x.dat = DataPagCenCus(TextoEm(r, l, kPcDat));
    x.codCelOri = TextoEm(r, l, kPcCodCelOri), x.cenCus = TextoEm(r, l, kPcCenCus).trimmed();
    x.codBar = TextoEm(r, l, kPcCodBar).trimmed(), x.mer = TextoEm(r, l, kPcMer).trimmed();
    x.qua = DecimalEm(r, l, kPcQua), x.quebra = TextoEm(r, l, quebra);
    const auto u = unitarios.constFind(x.codPedPro + u'|' + x.codCelOri);
    if (u != unitarios.constEnd()) x.valorado = true, x.unitario = *u;
    linhas_.push_back(x);
  }
  return true;
}
