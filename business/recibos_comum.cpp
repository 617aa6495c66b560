#include <QMetaObject>
#include <algorithm>
#include <memory>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/recibos.h"
#include "business/recibos_partes.h"
#include "business/sql_meu.h"
#include "foundation/datas/calendario.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

bool ImprimirReciboDireto = false;
bool ReciboBoletoSimples = false;

void EmitirRecibo(const ReciboFormulario& recibo) {
  const QString classe = QStringLiteral("tmovEmiRec");
  if (!FormularioRegistrado(classe)) return;
  std::unique_ptr<TForm> f(CriarFormulario(classe));
  if (!f) return;
  for (const auto& [nome, texto] : recibo.componentes)
    if (QObject* c = f->findChild<QObject*>(nome)) c->setProperty("text", texto);
  for (const auto& [nome, valor] : recibo.publicos) f->setProperty(nome.toLatin1().constData(), valor);
  if (ImprimirReciboDireto)
    QMetaObject::invokeMethod(f.get(), "bImpClick", Qt::DirectConnection);
  else
    f->ShowModal();
}

std::vector<qlonglong> CodigosRecibo(const QString& contas) {
  std::vector<qlonglong> codigos;
  for (const QString& c : contas.split(u'|', Qt::SkipEmptyParts)) {
    bool ok = false;
    const qlonglong v = c.trimmed().toLongLong(&ok);
    if (ok) codigos.push_back(v);
  }
  return codigos;
}

QString UltimaParcelaRecibo(const QString& rotulo, const QStringList& rotulosEmOrdem) {
  if (rotulo.startsWith(u'E', Qt::CaseInsensitive)) {
    const auto n = std::count_if(rotulosEmOrdem.begin(), rotulosEmOrdem.end(),
                                 [](const QString& r) { return r.startsWith(u'E', Qt::CaseInsensitive); });
    return QString::number(n);
  }
  for (auto i = rotulosEmOrdem.crbegin(); i != rotulosEmOrdem.crend(); ++i) {
    bool inteiro = false;
    i->trimmed().toInt(&inteiro);
    if (inteiro) return i->trimmed();
  }
  return {};
}

QDate DataBaseRecibo(int diaBas, const QDate& vencimento) {
  int dia = diaBas;
  if (vencimento.month() == 2 && diaBas > 28) dia = 28;
  else if (diaBas == 31) dia = 30;
  dia = std::clamp(dia, 1, vencimento.daysInMonth());
  return QDate(vencimento.year(), vencimento.month(), dia);
}

PeriodoRecibo PeriodoReceberRecibo(int caltipAlu, int diaBas, const QDate& datCon, const QDate& vencimento) {
  const QDate b = DataBaseRecibo(diaBas, vencimento);
  if (caltipAlu == 0) return {datCon.isValid() && datCon >= b ? datCon : b, b.addMonths(1).addDays(-1)};
  if (caltipAlu == 1) return {b.addDays(-DiasDoMes(1, b) + 1), b};
  return {};
}

PeriodoRecibo PeriodoPagarRecibo(int caltipAlu, int diaBas, const QDate& vencimento) {
  const QDate b = DataBaseRecibo(diaBas, vencimento);
  if (caltipAlu == 0) return {b, b.addMonths(1).addDays(-1)};
  if (caltipAlu != 1) return {};
  PeriodoRecibo p{b.addDays(-DiasDoMes(1, b)), b.addDays(-1)};
  if (vencimento < p.fim) p = {p.inicio.addMonths(-1), p.fim.addMonths(-1)};
  return p;
}

void DatasRecibo(ReciboFormulario& r, const QDate& vencimento, const QDate& pagamento, bool pago) {
  const QString formato = QStringLiteral("dd/MM/yyyy");
  r.Componente("eDatVen", vencimento.toString(formato));
  r.Componente("eDatPag", pagamento.toString(formato));
  const QDate d = pago && pagamento.isValid() ? pagamento : vencimento;
  r.Componente("eDia", d.toString(QStringLiteral("dd")));
  r.Componente("eMes", RetornaNomeMes(0, d));
  r.Componente("eAno", d.isValid() ? QString::number(d.year()) : QString());
}

void PeriodoNoRecibo(ReciboFormulario& r, const PeriodoRecibo& p) {
  if (!p.valido()) return;
  const QString formato = QStringLiteral("dd/MM/yyyy");
  r.Componente("eRef2", p.inicio.toString(formato) + QStringLiteral(" a ") + p.fim.toString(formato) + QStringLiteral("."));
}

QString FormatoRecibo(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }

QString NumeroSimplesRecibo(const Decimal& v) { return v.TextoSimples().replace(u'.', SeparadorDecimal); }

Decimal EncargosHojeRecibo(const QDate& vencimento, const Decimal& valor) {
  return CalcularJuros(DiasCarencia[0], vencimento, Relogio::Hoje(), valor, TaxaJuroMesConfigurada(),
                       TaxaMultaConfigurada(), Decimal())
      .Arredondar(2);
}

QString RazaoInstalacaoRecibo() { return RegCli.Cadastro[EmpresaAtual].Razao; }
QString CgcInstalacaoRecibo() { return RegCli.Cadastro[EmpresaAtual].cgc; }

QDate DataRecibo(const ResultadoPg& r, int linha, int coluna) {
  return r.Nulo(linha, coluna) ? QDate() : QDate::fromString(r.Texto(linha, coluna), Qt::ISODate);
}

bool LerParcelaRecibo(const QString& sql, qlonglong cod, ParcelaRecibo& p) {
  const ResultadoPg r = ExecutarMeu(sql, {cod});
  if (r.Linhas() == 0) return false;
  p.cod = cod;
  p.numPar = TextoEm(r, 0, 0).trimmed();
  p.datVen = DataRecibo(r, 0, 1);
  p.datPag = DataRecibo(r, 0, 2);
  p.pago = InteiroEm(r, 0, 3) == 1;
  p.valor = DecimalEm(r, 0, 4);
  p.diferenca = DecimalEm(r, 0, 5);
  p.codForPag = InteiroEm(r, 0, 6);
  p.codTitulo = InteiroEm(r, 0, 7);
  p.codParte = InteiroEm(r, 0, 8);
  p.doc = TextoEm(r, 0, 9);
  p.codCat = InteiroEm(r, 0, 10);
  p.tipCodMov = InteiroEm(r, 0, 11);
  p.codMov = InteiroEm(r, 0, 12);
  p.numBlo = TextoEm(r, 0, 13);
  return true;
}

QStringList RotulosRecibo(const ResultadoPg& r) {
  QStringList rotulos;
  for (int i = 0; i < r.Linhas(); ++i) rotulos << TextoEm(r, i, 0).trimmed();
  return rotulos;
}

QString ChequesRecibo(const ResultadoPg& r) {
  QStringList cheques;
  for (int i = 0; i < r.Linhas(); ++i)
    cheques << QStringLiteral("(") + TextoEm(r, i, 0) + QStringLiteral(") Age ") + TextoEm(r, i, 1) +
                   QStringLiteral(" Cc ") + TextoEm(r, i, 2) + QStringLiteral(" Ch ") + TextoEm(r, i, 3) +
                   QStringLiteral(" Vlr ") + FormatoRecibo(DecimalEm(r, i, 4));
  return cheques.join(QStringLiteral(", "));
}

MesmoDiaRecibo SomarMesmoDiaRecibo(const ResultadoPg& r) {
  MesmoDiaRecibo m;
  m.rotulos = RotulosRecibo(r);
  for (int i = 0; i < r.Linhas(); ++i) {
    m.valor += DecimalEm(r, i, 1);
    m.diferenca += DecimalEm(r, i, 2);
  }
  return m;
}
