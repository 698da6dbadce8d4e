object QDNCBL_02: TQDNCBL_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 142
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Did you conduct a business activity:<.>'
      ''
      '  - as a partner in a partnership, or'
      '  - as a sole trader,'
      ''
      '<T1>that resulted in a loss?<.>'
      ''
      'This item applies only where you have shown a loss at item 12 (partnerships'
      'and trusts), item 13 (personal services income) or item 14 (net income or'
      'loss from business).')
  end
end
