object Q31_02: TQ31_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D8 - UPP - Schedule of Additional Information'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 69
  VertScrollBar.Range = 524
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionsLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 442
    Height = 300
    Text.Strings = (
      '<T1>Answer the questions below in the box under them, numbering each'
      'answer<.> <T1>as its question is numbered.<.>'
      ''
      '1. What is the name of the pension or annuity, and who pays it?'
      '2. On what date did the pension or annuity first become payable?'
      '3. What purchase price was paid for it, and who paid it?'
      '4. How much of the purchase price was paid from your own money'
      '   on which no deduction was allowed?'
      '5. Is the pension or annuity payable for life or for a fixed term?'
      '   If for a fixed term, for how many years?'
      '6. Is a residual capital value or a lump sum payable at the end'
      '   of the term? If so, how much?'
      '7. Is the pension or annuity paid to you alone, or reversionary'
      '   to another person on your death?'
      '8. How much did you receive from it in 2000-2001?'
      '9. Was it commuted, in part or in whole, during the year?'
      '10. Has the Corvath worked out the deductible amount for you'
      '    before? If so, what amount was advised and when?')
  end
  object Memo1: TMemo
    Left = 8
    Top = 316
    Width = 434
    Height = 200
    ScrollBars = ssVertical
    TabOrder = 0
  end
end
