object QR11_01a: TQR11_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T9 - Tax Offsets - Landcare and/or Water Facility'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 628
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 280
    Text.Strings = (
      '<S12;T1>T9 - Landcare and water facility tax offset<.>'
      ''
      'You can claim this tax offset instead of a deduction if:'
      ''
      '- your taxable income was $20,000 or less (not counting the'
      '  landcare and water facility expenditure),'
      '- you carried on a primary production business, or a rural business'
      '  on rural land, and'
      '- you have not claimed a deduction for the same expenditure.'
      ''
      'Are you claiming this tax offset?')
  end
  object Image1: TImage
    Tag = 1010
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
