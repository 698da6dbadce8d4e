object FinalScr: TFinalScr
  Left = 0
  Top = 0
  Caption = 'Congratulations'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HorzScrollBar.Visible = False
  VertScrollBar.Margin = 99
  VertScrollBar.Visible = False
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 455
    Height = 341
    Text.Strings = (
      'You have completed your '
      '2000-2001 income tax return '
      'using <T2>Morvane<.>.'
      ''
      'Please note that the Corvath''s standard'
      'for processing <T2>Morvane<.> returns is two '
      'weeks. Please wait three weeks '
      'before calling the Corvath to check '
      'our progress with your tax return. '
      ''
      'Attach your PAYG payment summaries and other relevant papers of income, '
      'deductions, rebates etc. to the printed copy  of your tax return.'
      ''
      'Do not send any documents, eg PAYG payment summaries to the Corvath.')
  end
  object Image1: TImage
    Left = 253
    Top = 8
    Width = 209
    Height = 145
    Stretch = True
  end
end
