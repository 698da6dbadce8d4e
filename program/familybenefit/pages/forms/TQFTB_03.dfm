object QFTB_03: TQFTB_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 504
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 250
    Text.Strings = (
      '<T1>Did any of the following apply to you?<.>'
      ''
      '<X10>'#149'<X30>You received an income support payment during the year.'
      '<X10>'#149'<X30>You were entitled to rent assistance.'
      '<X10>'#149'<X30>Your family adjusted taxable income was equal to or'
      '<X30>below $28,200.'
      ''
      'If any of these applied, your FTB is best claimed directly from the'
      'Tarvel rather than through your tax return.')
  end
end
