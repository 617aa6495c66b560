#include "invoicing/nfse/rps_nota.h"

#include <QDateTime>
#include <cmath>

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "invoicing/nfse/ajustes_nfse.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/componente_nfse.h"

namespace {
// The note's columns the RPS reads, in this order.
enum ColunaRps { rCod, rSer, rDatEmi, rCid, rUf, rCgc, rInsEst, rRazSoc, rCep, rRua, rBai, rFon, rCodPai, rPai, rValDes };

// Halves to the even number, as the component counts whole service units.
Decimal QuantidadeInteiraRps(Decimal q) {
  const double v = q.ParaDouble();
  return Decimal::DeDouble(std::nearbyint(v));
}

TnfseRegimeEspecialTributacao RegimeRps(int valor) {
  if (valor < 0 || valor > 6)
    throw EVAZaNFeException(QStringLiteral(
        "Faltou informar o Regime Especial de Tributação em Faturamento -> Configuração -> Dados NF-e/NFS-e ou está "
        "incorreto."));
  return static_cast<TnfseRegimeEspecialTributacao>(valor);
}

void IdentificacaoRps(const ResultadoPg& n, const QString& serieForm, const AjustesNFSe& a, TNFSe& d) {
  d.IdentificacaoRps.Numero = QString::number(InteiroEm(n, 0, rCod));
  const QString serie = TextoEm(n, 0, rSer);
  d.IdentificacaoRps.Serie = serie.isEmpty() ? serieForm : serie;
  d.IdentificacaoRps.Tipo = TnfseTipoRPS::trRPS;
  d.DataEmissao = QDateTime(QDate::fromString(TextoEm(n, 0, rDatEmi), Qt::ISODate), QTime(0, 0));
  d.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  d.RegimeEspecialTributacao = RegimeRps(a.regEspTri);
  d.IncentivadorCultural = TnfseSimNao::snNao;
  d.OptanteSimplesNacional = a.simNacNFSe == QLatin1String("0") ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  d.Producao = a.Producao() ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  d.Status = TnfseStatusRPS::srNormal;
  d.Prestador.Cnpj = a.cnpj;
  d.Prestador.InscricaoMunicipal = a.im;
  // Placeholders: the model asks for them and no credential belongs here.
  d.Prestador.Senha = QStringLiteral("senha");
  d.Prestador.FraseSecreta = QStringLiteral("frase secreta");
  d.Prestador.cUF = 33;
}

void TomadorRps(const ResultadoPg& n, const AjustesNFSe& a, TNFSe& d) {
  TTomadorNFSe& t = d.Tomador;
  t.IdentificacaoTomador.CpfCnpj = TextoEm(n, 0, rCgc).trimmed();
  if (a.codigoMunicipio == 4115200) t.IdentificacaoTomador.InscricaoMunicipal = QStringLiteral("ISENTO");
  t.IdentificacaoTomador.InscricaoEstadual = TextoEm(n, 0, rInsEst);
  t.RazaoSocial = TextoEm(n, 0, rRazSoc);
  const QString cep = SomenteLetrasNumeros(TextoEm(n, 0, rCep));
  if (VerificarInteiro(cep)) t.Endereco.CEP = cep;
  SepararRuaNumero(TextoEm(n, 0, rRua), t.Endereco.Endereco, t.Endereco.Numero);
  t.Endereco.Complemento.clear();
  t.Endereco.Bairro = TextoEm(n, 0, rBai);
  // The taker's city by name and state; without a row, code 0 and the
  // note's own country.
  const ResultadoPg cidade =
      ExecutarMeu(QStringLiteral("select codibg, codpai from cidade where lower(cid) = lower($1) and lower(uf) = "
                                 "lower($2) order by cod limit 1"),
                  {TextoEm(n, 0, rCid), TextoEm(n, 0, rUf)});
  t.Endereco.CodigoMunicipio = cidade.Linhas() ? QString::number(InteiroEm(cidade, 0, 0)) : QStringLiteral("0");
  t.Endereco.CodigoPais = cidade.Linhas() ? InteiroEm(cidade, 0, 1) : 0;
  if (!n.Nulo(0, rCodPai)) t.Endereco.CodigoPais = InteiroEm(n, 0, rCodPai);
  t.Endereco.UF = TextoEm(n, 0, rUf);
  if (!TextoEm(n, 0, rPai).isEmpty()) t.Endereco.xPais = TextoEm(n, 0, rPai);
  t.Contato.Telefone = SomenteLetrasNumeros(TextoEm(n, 0, rFon)).left(14);
}

// The items: the description, the total, one service item each.
Decimal ItensRps(int c, TNFSe& d) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select mer, qua, valven, codser, codbar from itenotfi where cnotfis = $1 order by cod"), {c});
  QStringList descricao;
  Decimal total;
  for (int i = 0; i < itens.Linhas(); ++i) {
    const Decimal qua = DecimalEm(itens, i, 1), valor = DecimalEm(itens, i, 2);
    descricao << TextoEm(itens, i, 0).toUpper();
    total += valor * qua;
    d.Servico.ItemServico.append({TextoEm(itens, i, 0), QuantidadeInteiraRps(qua), valor});
  }
  d.Servico.Discriminacao = descricao.join(QStringLiteral(", "));
  if (itens.Linhas()) {
    const QString codSer = TextoEm(itens, 0, 3);
    d.Servico.ItemListaServico = codSer.isEmpty() ? TextoEm(itens, 0, 4) : codSer;
  }
  return total;
}

void ValoresRps(const ResultadoPg& n, Decimal total, TNFSe& d) {
  TValoresNFSe& v = d.Servico.Valores;
  v = TValoresNFSe();
  v.ValorServicos = total;
  v.Aliquota = Decimal(2);
  v.IssRetido = TnfseSituacaoTributaria::stNormal;
  v.DescontoIncondicionado = DecimalEm(n, 0, rValDes);
  v.BaseCalculo = v.ValorServicos - v.ValorDeducoes - v.DescontoCondicionado;
  v.ValorIss = ArredondarValor(v.BaseCalculo * v.Aliquota / Decimal(100));
}

// The ISS, PIS and COFINS rows of the note's first item replace the
// defaults.
void ImpostosRps(int c, TNFSe& d) {
  TValoresNFSe& v = d.Servico.Valores;
  const ResultadoPg impostos = ExecutarMeu(
      QStringLiteral("select upper(trim(m.imp)), i.ali from impnf i left join imposto m on m.cod = i.codimp "
                     "where i.coditenotfis = (select cod from itenotfi where cnotfis = $1 order by cod limit 1) "
                     "order by i.cod"),
      {c});
  for (int i = 0; i < impostos.Linhas(); ++i) {
    const QString nome = TextoEm(impostos, i, 0);
    const Decimal ali = DecimalEm(impostos, i, 1);
    const Decimal valor = ali * v.ValorServicos / Decimal(100);
    if (nome == QLatin1String("ISS")) {
      v.Aliquota = ali;
      v.ValorIss = valor;
    } else if (nome == QLatin1String("PIS")) {
      v.AliquotaPis = ali;
      v.ValorPis = valor;
    } else if (nome == QLatin1String("COFINS")) {
      v.AliquotaCofins = ali;
      v.ValorCofins = valor;
    }
  }
  v.ValorLiquidoNfse = v.ValorServicos - v.ValorPis - v.ValorCofins - v.ValorInss - v.ValorIr - v.ValorCsll -
                       v.OutrasRetencoes - v.ValorIssRetido - v.DescontoIncondicionado - v.DescontoCondicionado;
}

void ServicoRps(const AjustesNFSe& a, TNFSe& d) {
  TServicoNFSe& s = d.Servico;
  s.CodigoCnae = a.cnae;
  s.CodigoTributacaoMunicipio = a.codTri.isEmpty() ? a.codCidade : a.codTri;
  s.CodigoMunicipio = a.codCidade;
  s.CodigoPais = 1058;
  s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  // The city whose service is used (the national model's place of incidence).
  s.MunicipioIncidencia = QString::number(a.codigoMunicipio);
}

QString MensagemGuardaNfse(int sitNfe) {
  switch (sitNfe) {
    case 3: return QStringLiteral("Esta nota já foi enviada");
    case 4: return QStringLiteral("Esta nota foi Inutilizada");
    case 5: return QStringLiteral("Esta nota foi Cancelada");
    case 6: return QStringLiteral("Esta nota foi Denegada");
    default: return QString::number(sitNfe);
  }
}
}  // namespace

void SepararRuaNumero(const QString& rua, QString& endereco, QString& numero) {
  const qsizetype virgula = rua.lastIndexOf(u',');
  endereco = virgula < 0 ? rua : rua.left(virgula);
  numero = virgula < 0 ? QString() : rua.mid(virgula + 1, 10);
  if (numero.isEmpty()) numero = QStringLiteral(".");
}

bool MontarRpsNota(int c, const QString& serieForm, const AjustesNFSe& a, TNFSe& d) {
  const ResultadoPg n = ExecutarMeu(
      QStringLiteral("select cod, ser, datemi, cid, uf, cgc, insest, razsoc, cep, rua, bai, fon, codpai, pai, "
                     "valdes from notfis where c = $1"),
      {c});
  if (!n.Linhas()) return false;
  IdentificacaoRps(n, serieForm, a, d);
  TomadorRps(n, a, d);
  const Decimal total = ItensRps(c, d);
  ServicoRps(a, d);
  ValoresRps(n, total, d);
  ImpostosRps(c, d);
  return true;
}

void PrepararComponenteNFSe(TVAZaNFSe& componente, const QString& lista, const QString& serieForm,
                            const QString& arquivoNFe, int sitNfeAtual) {
  if (sitNfeAtual > 2) {
    ExibirMensagem(QStringLiteral("Erro ao Enviar"), MensagemGuardaNfse(sitNfeAtual), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  const AjustesNFSe a = LerAjustesNFSe(arquivoNFe);
  componente.NotasFiscais().Clear();
  for (const QString& chave : lista.split(u';', Qt::SkipEmptyParts)) {
    TNFSe d;
    if (!MontarRpsNota(chave.trimmed().toInt(), serieForm, a, d)) return;
    componente.NotasFiscais().NumeroLote = QStringLiteral("1");
    componente.NotasFiscais().Add() = d;
  }
}
