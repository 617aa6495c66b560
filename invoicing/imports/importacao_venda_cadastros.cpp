// The registers of a sale import: the issuer's city, the city, country and
// party lines, and the products.
#include <QRegularExpression>
#include <QStringList>

#include "business/gravador_cadastro.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/imports/importacao_nota_venda.h"

namespace {
using CamposImportados = std::vector<std::pair<QString, QString>>;

CamposImportados CamposDaLinhaImportada(const LinhaRespostaVenda& l, const QStringList& nomes) {
  CamposImportados campos;
  for (const QString& n : nomes) campos.emplace_back(n, l.Valor(n));
  return campos;
}

QString EmitenteImportacao(const char* chave, const char* padrao) {
  return LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("Emitente"), QLatin1String(chave),
                     QLatin1String(padrao))
      .trimmed();
}
}  // namespace

// Registers are only located when the movement is invoiced inside this
// database (the older form: also when this workstation monitors).
bool ImportacaoNotaVenda::SoLocaliza() const { return FaturouVenda || (f_.antiga && MonitoraReqFat); }

void ImportacaoNotaVenda::LerEmitente() {
  cidadeEmi_ = EmitenteImportacao("Cidade", "");
  ufEmi_ = EmitenteImportacao("UF", "");
  QString cnpj = EmitenteImportacao("Cnpj", "");
  cnpj.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  cnpjEmi_ = cnpj;
  crt_ = EmitenteImportacao("CRT", "0");
}

void ImportacaoNotaVenda::CidadeDoEmitente() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from cidade where upper(trim(cid)) = upper($1) and upper(trim(uf)) = upper($2) "
                     "order by cod limit 1"),
      {cidadeEmi_, ufEmi_});
  bool achou = r.Linhas() > 0;
  if (achou) {
    PosicionarCidade(InteiroEm(r, 0, 0));
    achou = ExecutarMeu(QStringLiteral("select 1 from pais where cod = $1"), {cidade_.codPai}).Linhas() > 0;
  }
  if (!achou)
    Recusar(QStringLiteral("Cidade do Emitente não encontrado no Cadastro de Cidade, cidade: ") + cidadeEmi_ +
            QStringLiteral("-") + ufEmi_);
  PosicionarPais(cidade_.codPai);
}

void ImportacaoNotaVenda::PosicionarCidade(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(cid, ''), coalesce(uf, ''), coalesce(codpai, 0) from cidade where cod = $1"),
      {cod});
  if (r.Linhas() == 0) return;
  cidade_ = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 3), TextoEm(r, 0, 1), TextoEm(r, 0, 2)};
}

void ImportacaoNotaVenda::PosicionarPais(int cod) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(pai, '') from pais where cod = $1"), {cod});
  if (r.Linhas() == 0) return;
  pais_ = {InteiroEm(r, 0, 0), TextoEm(r, 0, 1)};
}

void ImportacaoNotaVenda::GravarCadastroImportado(const QString& tabela, const QString& cod,
                                                  const CamposImportados& campos) {
  try {
    GravadorImportacao(tabela).Gravar(cod, campos);
  } catch (const std::exception&) {
    Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Falha na gravação do cadastro de ") + tabela.toUpper());
  }
}

void ImportacaoNotaVenda::LinhaCidade() {
  const LinhaRespostaVenda& l = *Atual();
  const QString cod = l.Valor(QStringLiteral("Cod")).trimmed();
  if (cod.isEmpty()) return;
  if (!SoLocaliza())
    GravarCadastroImportado(QStringLiteral("cidade"), cod,
                            CamposDaLinhaImportada(l, {QStringLiteral("Cid"), QStringLiteral("Uf"),
                                                       QStringLiteral("CodIbg"), QStringLiteral("CodPai")}));
  PosicionarCidade(cod.toInt());
  if (f_.ProTer != QLatin1String("T") && !codCfo_.isEmpty()) RegraDirecaoCfop();
}

// The CFOP follows the party's state: 5xxx inside the issuer's state, 6xxx
// outside.  A list of CFOPs in the wrong direction is refused.
void ImportacaoNotaVenda::RegraDirecaoCfop() {
  const bool mesmaUf = cidade_.uf.trimmed().compare(ufEmi_, Qt::CaseInsensitive) == 0;
  const QChar primeiro = codCfo_.at(0);
  if (codCfo_.contains(u'/')) {
    if ((mesmaUf && primeiro == u'6') || (!mesmaUf && primeiro == u'5'))
      RecusarComCaixa(QStringLiteral("Erro ao Importar"), QStringLiteral("O CFOP ") + codCfo_ +
                                                              QStringLiteral(" inválido para esta operação") +
                                                              QStringLiteral("|Cliente da UF: ") + cidade_.uf);
    return;
  }
  if (f_.vModNotFis == QLatin1String("65")) return;
  if (mesmaUf && primeiro == u'6') codCfo_ = QStringLiteral("5") + codCfo_.mid(1, 3);
  else if (!mesmaUf && primeiro == u'5') codCfo_ = QStringLiteral("6") + codCfo_.mid(1, 3);
}

void ImportacaoNotaVenda::LinhaPais() {
  if (!AtualE({"PAIS"}))
    Recusar(QStringLiteral("Cadastro da Cidade sem o código do País, ou não existe o País correspondente no cadastro "
                           "de País"));
  const LinhaRespostaVenda& l = *Atual();
  const QString cod = l.Valor(QStringLiteral("Cod")).trimmed();
  if (cod.isEmpty()) return;
  if (!SoLocaliza()) GravarCadastroImportado(QStringLiteral("pais"), cod, CamposDaLinhaImportada(l, {QStringLiteral("Pai")}));
  PosicionarPais(cod.toInt());
}

// False after its own box: the movement has no party (a party without a
// code is no party either).
bool ImportacaoNotaVenda::LinhaParte() {
  const LinhaRespostaVenda* l = Atual();
  const QString cod = l ? l->Valor(QStringLiteral("Cod")).trimmed() : QString();
  if (!AtualE({"CLIENTE", "FORNECED"}) || cod.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Importar"), QStringLiteral("Movimento sem Cliente ou Fornecedor"), 1, 1);
    return false;
  }
  const QString tabela = impSai_ ? QStringLiteral("cliente") : QStringLiteral("forneced");
  if (!SoLocaliza()) {
    const QString end = l->Valor(QStringLiteral("End"));
    CamposImportados campos = CamposDaLinhaImportada(
        *l, {QStringLiteral("Raz"), QStringLiteral("Fan"), QStringLiteral("Bai"), QStringLiteral("Cep"),
             QStringLiteral("Fon"), QStringLiteral("Cgc"), QStringLiteral("Ins"), QStringLiteral("InsProRur"),
             QStringLiteral("Email"), QStringLiteral("CodTipCliFat")});
    campos.emplace_back(QStringLiteral("Rua"), end.isEmpty() ? l->Valor(QStringLiteral("Rua")) : end);
    campos.emplace_back(QStringLiteral("CodCid"), cidade_.cod ? QString::number(cidade_.cod) : QString());
    GravarCadastroImportado(tabela, cod, campos);
  }
  const bool temInsProRur = ExisteColuna(tabela, QStringLiteral("insprorur"));
  const bool temTipo = ExisteColuna(tabela, QStringLiteral("codtipclifat"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codcid, 0), coalesce(raz, ''), coalesce(cgc, ''), coalesce(rua, ''), "
                     "coalesce(fon, ''), coalesce(cep, ''), coalesce(bai, ''), coalesce(ins, ''), %1, %2, "
                     "cep is not null and (cep = '' or cep::text like ' %') from %3 where cod = $1")
          .arg(temInsProRur ? QStringLiteral("coalesce(insprorur, '')") : QStringLiteral("''"),
               temTipo ? QStringLiteral("coalesce(codtipclifat::text, '')") : QStringLiteral("''"), tabela),
      {cod.toInt()});
  if (r.Linhas() == 0)
    Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Falha na gravação do cadastro de ") + tabela.toUpper());
  parte_ = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), TextoEm(r, 0, 2), TextoEm(r, 0, 3), TextoEm(r, 0, 4),
            TextoEm(r, 0, 5), TextoEm(r, 0, 6), TextoEm(r, 0, 7), TextoEm(r, 0, 8), TextoEm(r, 0, 9),
            TextoEm(r, 0, 10), TextoEm(r, 0, 11) == QLatin1String("t")};
  if (cidade_.cod != parte_.codCid) PosicionarCidade(parte_.codCid);
  if (pais_.cod != cidade_.codPai) PosicionarPais(cidade_.codPai);
  return true;
}

void ImportacaoNotaVenda::LinhasProdutos() {
  while (LerLinha() && AtualE({"MERCADOR"})) {
    if (SoLocaliza()) continue;
    const LinhaRespostaVenda& l = *Atual();
    CamposImportados campos = CamposDaLinhaImportada(
        l, {QStringLiteral("CodBar"), QStringLiteral("CodTam"), QStringLiteral("CodPad"), QStringLiteral("CodEan"),
            QStringLiteral("CodSecMer"), QStringLiteral("Uni"), QStringLiteral("CodClaFis"), QStringLiteral("Ncm"),
            QStringLiteral("CodSitOpeSimNac"), QStringLiteral("CodTriIcm"), QStringLiteral("CodOriMer"),
            QStringLiteral("PesBru"), QStringLiteral("PesLiq"), QStringLiteral("CodSer"), QStringLiteral("CodAnp"),
            QStringLiteral("CodEspSubTri")});
    campos.emplace_back(QStringLiteral("Mer"), l.Valor(f_.vDesMer));
    GravarCadastroImportado(QStringLiteral("mercador"), l.Valor(QStringLiteral("Cod")), campos);
  }
}
