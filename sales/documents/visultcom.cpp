#include "sales/documents/visultcom.h"

#include <QLabel>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "ui_visultcom.h"

namespace {
const QString kMarcaCodigos = QStringLiteral("/*codmer*/");

const char* const kSqlUltimasCompras =
    "select pedent.dat, itepeden.qua, itepeden.val, forneced.fan "
    "from itepeden left join pedent on itepeden.codped = pedent.cod "
    "left join forneced on pedent.codfor = forneced.cod "
    "where itepeden.codmer in (/*codmer*/) order by pedent.dat desc";

const char* const kSqlUltimasVendas =
    "select pedsai.dat, itepedsa.quaven, itepedsa.valven, mercador.codtam, mercador.codpad, pedsai.codcli, "
    "cliente.fan, itepedsa.codmer "
    "from pedsai left join itepedsa on itepedsa.codped = pedsai.cod "
    "left join mercador on mercador.cod = itepedsa.codmer "
    "left join cliente on cliente.cod = pedsai.codcli "
    "where mercador.codbar = :codbar and pedsai.codcli = :codcli order by pedsai.dat desc";

// A column of a grid: field, title, width, format ("" keeps it), shown.
struct ColunaUltimas {
  const char* campo;
  const char* titulo;
  int largura;
  const char* formato;
  bool visivel;
};

const ColunaUltimas kColunasVendas[] = {
    {"dat", "Data", 5, "dd/mm", true},       {"quaven", "Qtde", 8, "#,##0.00", true},
    {"valven", "Vlr", 8, "#,##0.00", true},  {"codtam", "Tam", 3, "", false},
    {"codpad", "Cor", 3, "", false},         {"codcli", "CodCli", 0, "", false},
    {"fan", "Fornecedor", 0, "", false},     {"QuaDia", "Dias", 4, "", true},
    {"Tro", "Trocado", 3, "", true},         {"codmer", "CodMer", 0, "", false},
};

void AplicarColunas(TDataSet& ds, const ColunaUltimas* colunas, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    TField* f = ds.FindField(QString::fromLatin1(colunas[i].campo));
    if (!f) continue;
    f->Visible = colunas[i].visivel;
    f->DisplayLabel = QString::fromUtf8(colunas[i].titulo);
    f->DisplayWidth = colunas[i].largura;
    if (*colunas[i].formato) f->DisplayFormat = QString::fromLatin1(colunas[i].formato);
  }
}

FormatoColuna FormatoDaOpcao(const QString& chave) {
  const QString padrao = QStringLiteral("6.2");
  const QString valor = LerTabelaConfig(chave, padrao);
  bool valido = true;
  const FormatoColuna f = LerFormatoColuna(valor, &valido);
  if (valido) return f;
  // A typing slip in the option must not stop the item entry: the person
  // is told, and the standard format holds.
  AvisarConfiguracaoIncorreta(chave, QStringLiteral("numérico"), valor);
  return LerFormatoColuna(padrao);
}
}  // namespace

FormatoColuna LerFormatoColuna(const QString& valor, bool* valido) {
  const QString inteira = valor.section(u'.', 0, 0).trimmed();
  bool ok = false;
  const int digitos = inteira.toInt(&ok);
  if (valido) *valido = ok;
  if (!ok) return {};
  bool temDecimais = false;
  int decimais = valor.contains(u'.') ? valor.section(u'.', 1).trimmed().toInt(&temDecimais) : 0;
  if (!temDecimais || decimais < 0) decimais = 0;
  return {digitos + decimais, QStringLiteral("#,##0.") + QString(decimais, u'0')};
}

TmovVisUltCom::TmovVisUltCom(QWidget* dono) : TForm(dono) {
  qUltCom = new Consulta(this);
  qUltCom->setObjectName(QStringLiteral("qUltCom"));
  qUltCom->setTag(1);   // opened by the caller, for a product
  qUltCom->SQL << QString::fromLatin1(kSqlUltimasCompras);
  qUltVen = new Consulta(this);
  qUltVen->setObjectName(QStringLiteral("qUltVen"));
  qUltVen->setTag(1);
  qUltVen->SQL << QString::fromLatin1(kSqlUltimasVendas);
  qUltVen->AdicionarCampoCalculado(QStringLiteral("QuaDia"), TFieldType::ftInteger);
  qUltVen->AdicionarCampoCalculado(QStringLiteral("Tro"), TFieldType::ftString, 3);
  qUltVen->OnCalcFields = [this](TDataSet&) { CalcularVenda(); };
  qUltVen->AfterOpen = [](TDataSet& ds) { AplicarColunas(ds, kColunasVendas, std::size(kColunasVendas)); };
  qUltCom->AfterOpen = [this](TDataSet&) { FormatarCompras(); };
  dsUltCom = new TDataSource(this);
  dsUltCom->setObjectName(QStringLiteral("dsUltCom"));
  dsUltCom->SetDataSet(qUltCom);

  Ui::TmovVisUltCom ui;
  ui.setupUi(this);
  lPro = ui.lPro;
  gUltCom = ui.gUltCom;

  quantidade_ = FormatoDaOpcao(QStringLiteral("ForQuaCom"));
  valor_ = FormatoDaOpcao(QStringLiteral("ForValCom"));
  PrepararFormulario(*this);
  vSqlUltCom = qUltCom->SQL.join(u'\n');
  mercadorias_.reset(AbrirTabela(QStringLiteral("Mercador")));
  vtMer = mercadorias_.get();
  vtMer->SetIndexFieldNames(QStringLiteral("CodBar"));
}

TmovVisUltCom::~TmovVisUltCom() = default;

void TmovVisUltCom::FormatarCompras() {
  const ColunaUltimas colunas[] = {
      {"dat", "Data", 12, "", true},
      {"qua", "Qtde", quantidade_.largura, "", true},
      {"val", "Vlr", valor_.largura, "", true},
      {"fan", "Fornecedor", 60, "", true},
  };
  AplicarColunas(*qUltCom, colunas, std::size(colunas));
  qUltCom->FieldByName(QStringLiteral("qua"))->DisplayFormat = quantidade_.formato;
  qUltCom->FieldByName(QStringLiteral("val"))->DisplayFormat = valor_.formato;
}

QList<int> TmovVisUltCom::CodigosDaReferencia(const QString& referencia) const {
  QList<int> codigos;
  if (!vtMer->Locate(QStringLiteral("CodBar"), referencia)) return codigos;
  for (; !vtMer->Eof() && vtMer->FieldByName(QStringLiteral("CodBar"))->AsString().trimmed() == referencia;
       vtMer->Next())
    codigos << vtMer->FieldByName(QStringLiteral("Cod"))->AsInteger();
  return codigos;
}

// Only whole numbers reach the query's text.
void TmovVisUltCom::MostrarCompras(const QList<int>& codigos) {
  QStringList lista;
  for (int c : codigos) lista << QString::number(c);
  qUltCom->Close();
  qUltCom->SQL.clear();
  qUltCom->SQL << QString(vSqlUltCom).replace(kMarcaCodigos, lista.isEmpty() ? QStringLiteral("null") : lista.join(u','));
  qUltCom->Open();
}

void TmovVisUltCom::MostrarVendas(const QString& referencia, int codCli) {
  qUltVen->Close();
  qUltVen->SetParam(QStringLiteral("codbar"), referencia);
  qUltVen->SetParam(QStringLiteral("codcli"), codCli);
  qUltVen->Open();
}

void TmovVisUltCom::CalcularVenda() {
  if (dsUltCom->DataSet() != qUltVen) return;
  const TField* data = qUltVen->FieldByName(QStringLiteral("dat"));
  TField* dias = qUltVen->FieldByName(QStringLiteral("QuaDia"));
  if (data->IsNull())
    dias->Clear();
  else
    dias->SetAsInteger(static_cast<int>(data->AsDate().daysTo(Relogio::Hoje())));
  Consulta troca;
  troca.SetConnection(Conexao);
  troca.SQL << QStringLiteral(
      "select 1 from trodev join itetrode on itetrode.codtrodev = trodev.cod "
      "where trodev.codcli = :codcli and itetrode.codmer = :codmer limit 1");
  troca.SetParam(QStringLiteral("codcli"), qUltVen->FieldByName(QStringLiteral("codcli"))->Value());
  troca.SetParam(QStringLiteral("codmer"), qUltVen->FieldByName(QStringLiteral("codmer"))->Value());
  troca.Open();
  qUltVen->FieldByName(QStringLiteral("Tro"))->SetAsString(troca.IsEmpty() ? QStringLiteral("NÃO") : QStringLiteral("SIM"));
}
