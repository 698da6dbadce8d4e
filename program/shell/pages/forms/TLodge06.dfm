object Lodge06: TLodge06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 964
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = YesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 280
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Did any of the following apply to you during 2000-2001?<.>'
      '<Y20><X5>'#149'<X15>You are the liable parent under a <C12;J288>child support<.> assessment.'
      '<Y40><X5>'#149'<X15>You have a <C12;J278>reportable fringe benefits amount<.> on your PAYG payment '
      'summary-individual non business.'
      '<Y75><X5>'#149'<X15>You are entitled to the  <C12;J214>30% private health insurance rebate<.>.  '
      '<Y95><X5>'#149'<X15>You <C12;J292>carried on a business<.>.'
      '<Y115><X5>'#149'<X15>You made a loss or you can claim a <C12;J56>loss you made in a previous year<.>.'
      '<Y135><X5>'#149'<X15>You were entitled to a distribution from a trust, or you had an interest'
      'in a partnership and the trust or partnership carried on a business of '
      '<C12;J83>primary production<.>.'
      '<Y185><X5>'#149'<X15>You were an <C12;J80>Australian resident<.> for tax purposes and you had <C12;J760>exempt '
      'overseas employment income<.> and $1 or more of other income'
      '<Y220><X5>'#149'<X15>You are a <C12;J779>special professional<.> covered by the income averaging'
      'provisions. These provisions apply to authors of a literary, dramatic,'
      'musical or artistic work, inventors, performing artists, production'
      'associates and active sportspersons.')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 296
    Width = 450
    Height = 53
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you '
      'to the next section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
