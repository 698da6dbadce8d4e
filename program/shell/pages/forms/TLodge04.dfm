object Lodge04: TLodge04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 963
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
      '<T1>Did you receive more than any of the following amounts of <C12;T1;J10>taxable '
      'income<.;T1> during 2000-2001 other than  a <C12;J14>Commonwealth of Australia '
      'government pension or allowance<.;T1>?<.>'
      '<y5><X5>'#149'<X15>$6,000 - if you were an <C12;J80>Australian resident<.> for tax purposes for the full year'
      '<y10><X5>'#149'<X15>$643 - if you were an <C12;J80>Australian resident<.> for tax purposes and under 18 '
      'years of age at 30 June 2001 and your income was not salary or wages'
      '<y10><X5>'#149'<X15>$1 - if you were a <C12;J80>non-resident<.> and you had income taxable in Australia '
      'excluding income that has <C12;J237>non-resident withholding tax<.> withheld from it'
      '<y10><X5>'#149'<X15>Your part-year tax-free threshold amount - If you <C12;J74>stopped full-time '
      'education<.> for the first time or you became or stopped being an '
      '<C12;J80>Australian resident<.> for tax purposes, you will have a <C12;J41>part-year tax-free '
      'threshold<.> which determines whether you have to lodge a tax return.')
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
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you'
      'to the next section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
