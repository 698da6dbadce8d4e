object Q08_11: TQ08_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Attributed Personal Services Income'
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
    Height = 200
    Text.Strings = (
      '<S12;T1>Item 8 - Attributed personal services income<.>'
      ''
      'Was personal services income attributed to you from a company, a'
      'partnership or a trust? If you received a payment summary for attributed'
      'personal services income, answer Yes.'
      ''
      'Personal services income paid to you as a sole trader is not shown here:'
      'it belongs to item 13.')
  end
end
