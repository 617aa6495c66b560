#include "production/orders/requisitions/transporte_requisicao.h"

#include <iterator>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

// The header fields the vehicle fills, in the order VeiculoDaPlaca reads
// them.  The dictionary declares the vehicle type as TipVei; an
// installation that declared it as CodTipVei keeps its field filled.
const char* const kCamposVeiculo[] = {"TipVei", "CodTipVei", "CodTra", "Mot", "Pre", "NomTra"};
constexpr int kCamposVeiculoSemNome = 5;   // all but the carrier's name

// The vehicles' table is an installation's own: the standard dictionary
// does not declare it, and without it no plate is looked up.
bool ExisteTabelaVeiculos() { return ExisteTabela(QStringLiteral("plavei")); }

QString TextoCampoTransporte(const TDataSet& d, const char* nome) {
  const TField* f = d.FindField(QLatin1String(nome));
  return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

void DefinirCampoTransporte(TDataSet& d, const char* nome, const QString& valor) {
  TField* f = d.FindField(QLatin1String(nome));
  if (!f) return;
  if (valor.isEmpty())
    f->Clear();
  else
    f->SetAsString(valor);
}

void AvisarPlacaNaoEncontrada() {
  ExibirMensagem(QStringLiteral("Placa não encontrada"), QStringLiteral("A placa do veículo informada não foi encontrada"), 1, 1);
}

// The vehicle of the plate: type (twice, for either header field), carrier,
// driver, Pre and the carrier's name; none when unknown.  The vehicles'
// columns are the installation's: a type column named either way is read.
ResultadoPg VeiculoDaPlaca(const QString& placa) {
  return ExecutarMeu(
      QStringLiteral("select x.tipo, x.tipo, x.codtra, x.mot, x.pre, f.raz from ("
                     "select coalesce(to_jsonb(v) ->> 'tipvei', to_jsonb(v) ->> 'codtipvei') tipo, "
                     "to_jsonb(v) ->> 'codtra' codtra, to_jsonb(v) ->> 'mot' mot, to_jsonb(v) ->> 'pre' pre "
                     "from plavei v where v.plavei = $1 limit 1) x "
                     "left join forneced f on f.cod::text = x.codtra"),
      {placa});
}

// A header code as the lookup's filter language reads it: the number, or
// null when the header has none (a filter "campo=" would not parse).
QString CodigoFiltro(const TDataSet& d, const char* nome) {
  const TField* f = d.FindField(QLatin1String(nome));
  return f && !f->IsNull() ? QString::number(f->AsInteger()) : QStringLiteral("null");
}

}  // namespace

bool TransporteRequisicao() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("ReqMatTransporte"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

void PreencherPlacaRequisicao(TDataSet& cabecalho) {
  const QString placa = TextoCampoTransporte(cabecalho, "PlaVei");
  if (!cabecalho.Editando() || placa.size() != 8 || !ExisteTabelaVeiculos()) return;
  const ResultadoPg r = VeiculoDaPlaca(placa);
  for (int c = 0; c < int(std::size(kCamposVeiculo)); ++c)
    DefinirCampoTransporte(cabecalho, kCamposVeiculo[c], r.Linhas() ? TextoEm(r, 0, c) : QString());
  if (r.Linhas() == 0) AvisarPlacaNaoEncontrada();
}

bool ConferirTransporteRequisicao(TDataSet& cabecalho) {
  if (cabecalho.FindField(QStringLiteral("PlaVei")) && ExisteTabelaVeiculos() &&
      VeiculoDaPlaca(TextoCampoTransporte(cabecalho, "PlaVei")).Linhas() == 0) {
    for (int c = 0; c < kCamposVeiculoSemNome; ++c) DefinirCampoTransporte(cabecalho, kCamposVeiculo[c], QString());
    AvisarPlacaNaoEncontrada();
    return false;
  }
  const QString centro = TextoCampoTransporte(cabecalho, "CodCenCus");
  const ResultadoPg r = centro.isEmpty()
                            ? ResultadoPg()
                            : ExecutarMeu(QStringLiteral("select coalesce(blo, 0) from cencus where cod = $1"), {centro.toInt()});
  if (!r.get() || r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Centro de Custo não Encontrato"),
                   QStringLiteral("O Centro de Custo não foi informado e esse campo é obrigatório."), 1, 1);
    return false;
  }
  if (InteiroEm(r, 0, 0) == 1) {
    ExibirMensagem(QStringLiteral("Centro de Custo Bloqueado"),
                   QStringLiteral("O Centro de Custo selecionado está bloqueado, verifique se é esse mesmo que você "
                                  "deseja usar, se for entre em contato com seu superior para liberá-lo."),
                   1, 1);
    return false;
  }
  return true;
}

QString PlacaDoVeiculo(const QString& cod) {
  bool numero = false;
  const int codigo = cod.trimmed().toInt(&numero);
  if (!numero || !ExisteTabelaVeiculos()) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(plavei, '') from plavei where cod = $1"), {codigo});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

QStringList FiltroPesquisaRequisicao(const TDataSet& cabecalho) {
  QStringList linhas;
  if (ExisteColuna(QStringLiteral("trecho"), QStringLiteral("codcencus")))
    linhas << QStringLiteral("Trecho.campos=CodCenCus")
           << QStringLiteral("Trecho.filtro=CodCenCus=") + CodigoFiltro(cabecalho, "CodCenCus");
  if (ExisteColuna(QStringLiteral("cencus"), QStringLiteral("codcli")))
    linhas << QStringLiteral("CenCus.campos=Blo,CodCli")
           << QStringLiteral("CenCus.filtro=Blo<>1 and codcli=") + CodigoFiltro(cabecalho, "CodCli");
  return linhas;
}
