object Q02_01: TQ02_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Commonwealth Government Pensions and Allowances'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 230
    Text.Strings = (
      '<S12;T1>Item 6 - Australian Government pensions and allowances<.>'
      ''
      'Did you receive a Commonwealth of Australia government:'
      ''
      '  - age pension or bereavement allowance'
      '  - carer payment'
      '  - disability support pension, if you had reached age pension age'
      '  - parenting payment (single)'
      '  - widow B pension or wife pension'
      '  - service pension or income support supplement'
      '  - any other taxable Commonwealth pension or allowance?'
      ''
      'Do not include exempt pensions here.')
  end
  object Image1: TImage
    Tag = 931
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 105
    Top = 323
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
